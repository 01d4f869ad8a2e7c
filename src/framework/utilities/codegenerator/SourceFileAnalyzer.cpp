#include "framework/utilities/codegenerator/SourceFileAnalyzer.h"

#include "framework/utilities/files/DirectoryHelper.h"
#include "framework/utilities/files/FileHelper.h"

#include <algorithm>

namespace Zeph::SourceFileAnalyzer {

const std::string& FileDescriptor::FileContent() const {
    if (!s_FileContent) s_FileContent = FileHelper::ReadAllText(FilePath);
    return *s_FileContent;
}

const std::vector<FileDescriptor>& SourceFiles() {
    static const std::vector<FileDescriptor> s_SourceFiles = [] {
        std::vector<FileDescriptor> found;
        // The project's own code: the program's, and that of its tests and tools, which use it too. A program that
        // strips runs in the checkout, and the game does not know where one is.
        for (const std::string folder : {"src", "tests", "tools"}) {
            for (const FileInfo& file : DirectoryHelper::GetFiles(folder)) {
                if (file.Extension == ".cpp" || file.Extension == ".h") found.emplace_back(file.FullName);
            }
        }
        return found;
    }();
    return s_SourceFiles;
}

bool IsStringUsedInFile(std::span<const FileDescriptor> sourcesFiles, std::string_view findMe,
                        std::string_view excludeFile) {
    return std::ranges::any_of(sourcesFiles, [&](const FileDescriptor& file) {
        constexpr auto NotFound = std::string::npos;
        return file.FilePath.find(excludeFile) == NotFound && file.FileContent().find(findMe) != NotFound;
    });
}

} // namespace Zeph::SourceFileAnalyzer
