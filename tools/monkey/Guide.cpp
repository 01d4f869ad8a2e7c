/*
 * Collects the play scripts below a folder and reads the settings in their first lines, without
 * running them. FindGuides picks the files and ReadGuide turns each into a Guide.
 */
#include "Guide.h"

#include "framework/utilities/files/FileHelper.h"

#include <filesystem>
#include <sstream>

namespace Sylva::Drive {
namespace {

Guide ReadGuide(const std::filesystem::path& file) {
    constexpr std::string_view Heading = "# sylva-drive";
    Guide guide{.File = file, .IsLevelRoute = file.filename().string().starts_with("level-")};

    const std::string firstLine = FileHelper::ReadAllLines(file).at(0);
    std::istringstream words(firstLine.starts_with(Heading) ? firstLine.substr(Heading.size()) : "");
    for (std::string name, value; words >> name >> value;) {
        // A map is named relative to its script, so the folder is put in front.
        guide.Settings.Read(name, name == "--map" ? (file.parent_path() / value).string() : value);
    }
    return guide;
}

} // namespace

std::vector<Guide> FindGuides(const std::string& folder) {
    std::vector<Guide> guides;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".drive" && !file.filename().string().starts_with('_')) {
            guides.push_back(ReadGuide(file));
        }
    }
    if (guides.empty()) throw std::invalid_argument("There are no play scripts in " + folder);
    // Directory order is unspecified; sorting lets a seed choose the same scripts again.
    std::ranges::sort(guides, {}, &Guide::File);
    return guides;
}

} // namespace Sylva::Drive
