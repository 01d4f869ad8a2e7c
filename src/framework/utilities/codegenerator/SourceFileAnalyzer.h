#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

/// Searches the project's sources.
namespace Zeph::SourceFileAnalyzer {

/// A source file that is read when it is first needed.
class FileDescriptor {
public:
    explicit FileDescriptor(std::string filePath) : FilePath(std::move(filePath)) {}

    const std::string& FileContent() const;

    std::string FilePath;

private:
    mutable std::optional<std::string> s_FileContent;
};

/// The .cpp and .h files of the project's own sources below the working folder, as they were at the first call.
/// Throws std::filesystem::filesystem_error where the working folder holds no sources, rather than find none used.
const std::vector<FileDescriptor>& SourceFiles();

/// Whether the text occurs in a file whose path does not hold the excluded one.
bool IsStringUsedInFile(std::span<const FileDescriptor> sourcesFiles, std::string_view findMe,
                        std::string_view excludeFile);

} // namespace Zeph::SourceFileAnalyzer
