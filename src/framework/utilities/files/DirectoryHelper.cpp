/*
 * Walks folder trees to copy, delete and list files. Copy and Delete share one walk: Mirror checks
 * the source, then MirrorFolder pairs each source file with the same relative path in the
 * destination and passes both to a FileAction. Delete therefore takes its list of names from the
 * source, which must still hold them when it runs.
 */
#include "framework/utilities/files/DirectoryHelper.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fnmatch.h>

namespace Zeph::DirectoryHelper {
namespace {

namespace fs = std::filesystem;

using FileAction = void (*)(const fs::path& source, const fs::path& target);

/// Unlike path::extension, this takes ".cache" to be all extension.
std::string ExtensionOf(const fs::path& file) {
    const std::string name = file.filename();
    // Only the last dot counts: "a.tar.gz" gives ".gz", and "a." gives "." alone.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

/// Such a walk would delete the source's own files, or copy its own output without end.
void RefuseToFeedOnItself(const fs::path& source, const fs::path& destination, bool subDirs) {
    // weakly_canonical resolves links in the part that exists and accepts a tail that doesn't, so
    // the destination may still be missing. With source /a, /a/b becomes "b" and is refused when
    // subfolders are walked, while /c becomes "../c" and passes.
    const fs::path way = fs::weakly_canonical(fs::absolute(destination)).lexically_relative(fs::canonical(source));
    if (way == "." || (subDirs && *way.begin() != "..")) {
        throw std::invalid_argument("Destination lies within the source directory: " + destination.string());
    }
}

/// Calls the action with each file of a folder within the root, and its counterpart in the destination.
void MirrorFolder(const fs::path& root, const fs::path& source, const fs::path& destination, bool subDirs,
                  std::string_view excludeExtension, FileAction action) {
    // Asked at every level: from a destination above the root, a folder of the root's name leads back into it.
    RefuseToFeedOnItself(root, destination, subDirs);
    fs::create_directories(destination);

    // Subfolders wait until the iterator is closed, so open directory handles don't pile up with
    // depth.
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        } else if (excludeExtension.empty() || ExtensionOf(entry.path()) != excludeExtension) {
            action(entry.path(), destination / entry.path().filename());
        }
    }
    if (!subDirs) return;
    for (const fs::path& folder : folders) {
        // The root is handed down unchanged because the check must compare against the top of the
        // walk.
        MirrorFolder(root, folder, destination / folder.filename(), true, excludeExtension, action);
    }
}

void Mirror(const fs::path& source, const fs::path& destination, bool subDirs, std::string_view excludeExtension,
            FileAction action) {
    if (!fs::is_directory(source)) {
        throw std::runtime_error("Source directory does not exist or could not be found: " + source.string());
    }
    MirrorFolder(source, source, destination, subDirs, excludeExtension, action);
}

} // namespace

bool CreateIfNotExists(const std::string& dir) {
    if (fs::is_directory(dir)) return false;
    fs::create_directories(dir);
    return true;
}

bool DeleteIfExists(const std::string& dir) {
    if (!fs::is_directory(dir)) return false;
    fs::remove_all(dir);
    return true;
}

bool IsEmpty(const std::string& dir) {
    // An empty folder gives true, while a missing one throws from the iterator.
    return std::ranges::all_of(fs::directory_iterator(dir), [](const auto& entry) { return entry.is_directory(); });
}

void Copy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs,
          std::string_view excludeExtension) {
    Mirror(sourceDirName, destDirName, copySubDirs, excludeExtension, [](const fs::path& file, const fs::path& target) {
        // Without overwrite_existing, a target that already exists would make copy_file throw.
        fs::copy_file(file, target, fs::copy_options::overwrite_existing);
    });
}

void Delete(const std::string& sourceDirName, const std::string& destDirName, bool deleteSubDirs,
            std::string_view excludeExtension) {
    Mirror(sourceDirName, destDirName, deleteSubDirs, excludeExtension, [](const fs::path&, const fs::path& target) {
        // remove would also take an empty folder that bears the file's name, hence the test. A
        // target that is already gone is no error.
        if (!fs::is_directory(target)) fs::remove(target);
    });
}

void RemoveFilesByExtension(const std::string&, std::string_view) {}

std::vector<FileInfo> GetFiles(const std::string& path, const std::string& filter) {
    std::vector<FileInfo> files;
    // An absolute start makes each FullName absolute, even for a relative path.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::absolute(path))) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && fnmatch(filter.c_str(), name.c_str(), 0) == 0) {
            files.push_back({name, entry.path(), ExtensionOf(name), entry.file_size()});
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(files, {}, &FileInfo::FullName);
    return files;
}

std::optional<std::string> GetActiveFolderPath() {
    return std::nullopt;
}

} // namespace Zeph::DirectoryHelper
