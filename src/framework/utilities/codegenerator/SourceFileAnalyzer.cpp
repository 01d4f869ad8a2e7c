#include "framework/utilities/codegenerator/SourceFileAnalyzer.h"

#include "engine/base/Lasting.h"
#include "framework/utilities/files/DirectoryHelper.h"
#include "framework/utilities/files/FileHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Zeph::SourceFileAnalyzer {

const std::string& FileDescriptor::FileContent() const {
    if (!s_FileContent) s_FileContent = FileHelper::ReadAllText(FilePath);
    return *s_FileContent;
}

std::vector<FileDescriptor> FindSourceFiles() {
    std::vector<FileDescriptor> found;
    // The project's own code: the program's, and that of its tests and tools, which use it too. A program that strips
    // runs in the checkout, and the game does not know where one is. A checkout may lack tests or tools.
    for (const std::string folder : {"src", "tests", "tools"}) {
        if (!std::filesystem::is_directory(folder)) continue;
        for (const FileInfo& file : DirectoryHelper::GetFiles(folder)) {
            if (file.Extension == ".cpp" || file.Extension == ".h") found.emplace_back(file.FullName);
        }
    }
    // With no source to search every line would count as unused, and a player build would lose them all.
    if (found.empty()) {
        throw std::filesystem::filesystem_error("No source files below the working folder",
                                                std::filesystem::current_path(),
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return found;
}

const std::vector<FileDescriptor>& SourceFiles() {
    struct Found {
        const std::vector<FileDescriptor> SourceFiles = FindSourceFiles();
    };
    return Engine::Lasting<Found>().SourceFiles;
}

bool IsStringUsedInFile(std::span<const FileDescriptor> sourcesFiles, std::string_view findMe,
                        std::string_view excludeFile) {
    return std::ranges::any_of(sourcesFiles, [&](const FileDescriptor& file) {
        constexpr auto NotFound = std::string::npos;
        return file.FilePath.find(excludeFile) == NotFound && file.FileContent().find(findMe) != NotFound;
    });
}

} // namespace Zeph::SourceFileAnalyzer
