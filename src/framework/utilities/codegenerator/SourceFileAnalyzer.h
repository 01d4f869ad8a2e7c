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

/// The .cpp and .h files of the project's own sources below the working folder (its src, tests and tools, each where
/// it exists), as they are now. Throws std::filesystem::filesystem_error where none of them holds a source, rather than
/// find none used.
std::vector<FileDescriptor> FindSourceFiles();

/// FindSourceFiles as it was at the first call.
const std::vector<FileDescriptor>& SourceFiles();

/// Whether the text occurs in a file whose path does not hold the excluded one.
bool IsStringUsedInFile(std::span<const FileDescriptor> sourcesFiles, std::string_view findMe,
                        std::string_view excludeFile);

} // namespace Zeph::SourceFileAnalyzer
