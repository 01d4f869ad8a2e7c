#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zeph {

/// One file found by DirectoryHelper::GetFiles.
struct FileInfo {
    std::string Name;
    std::string FullName;
    /// With its leading dot; empty when the name has none.
    std::string Extension;
    std::uint64_t Length = 0;
};

/// Work on folders. Failures throw std::runtime_error.
namespace DirectoryHelper {

/// Creates the folder with its missing parents, and says whether there was anything to create.
bool CreateIfNotExists(const std::string& dir);

/// Deletes the folder with all it holds, and says whether there was one.
bool DeleteIfExists(const std::string& dir);

/// Whether no file lies directly in the folder. Subfolders do not count.
bool IsEmpty(const std::string& dir);

/// Copies the source's files over the destination's, except those with the extension (such as ".tmp").
/// A destination that is the source itself, or lies in the part of it being walked, throws std::invalid_argument.
void Copy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs,
          std::string_view excludeExtension = "");

/// Undoes Copy: deletes from the destination every file whose name the source holds. Folders stay.
void Delete(const std::string& sourceDirName, const std::string& destDirName, bool deleteSubDirs,
            std::string_view excludeExtension = "");

/// Editor tooling; does nothing in the game.
void RemoveFilesByExtension(const std::string& path, std::string_view extension);

/// Every file in or below the folder whose name fits the filter, in which * and ? are wildcards. Sorted by path.
std::vector<FileInfo> GetFiles(const std::string& path, const std::string& filter = "*");

/// The folder selected in an editor, so none in the game.
std::optional<std::string> GetActiveFolderPath();

} // namespace DirectoryHelper
} // namespace Zeph
