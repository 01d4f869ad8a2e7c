/*
 * Stores saved games as plain files. One naming rule serves both directions: PathOf applies it
 * before Load and Save touch the disk, and ListNames uses it to pick saved games out of the
 * folder.
 */
#include "framework/services/desktop/FolderSavedGames.h"

#include "framework/utilities/files/DirectoryHelper.h"
#include "framework/utilities/files/FileHelper.h"

#include <filesystem>

namespace Zeph {
namespace {

bool IsSavedGameName(const std::string& name) {
    // Barring the dot also keeps the descriptions out of the list: "slot1" passes, "slot1.txt"
    // does not.
    return !name.empty() && name.find_first_of("/.") == name.npos;
}

} // namespace

std::string FolderSavedGames::PathOf(const std::string& name) const {
    if (!IsSavedGameName(name)) throw std::invalid_argument("No saved game can be named " + name);
    return folder + "/" + name;
}

Task<std::vector<std::string>> FolderSavedGames::ListNames() {
    DirectoryHelper::CreateIfNotExists(folder);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (std::string name = entry.path().filename(); IsSavedGameName(name)) names.push_back(name);
    }
    // directory_iterator promises no order, so sorting keeps the list the same from call to call.
    std::ranges::sort(names);
    co_return names;
}

Task<std::optional<ISavedGames::Bytes>> FolderSavedGames::Load(std::string name) {
    if (!std::filesystem::exists(PathOf(name))) co_return std::nullopt;
    co_return FileHelper::ReadAllBytes(PathOf(name));
}

Task<> FolderSavedGames::Save(std::string name, Bytes bytes, SavedGameMetadata metadata) {
    const std::string path = PathOf(name);
    DirectoryHelper::CreateIfNotExists(folder);
    // The description is tried only once the bytes are written, so when it alone fails, the new
    // bytes are already on disk.
    if (!FileHelper::TryWriteAllBytes(path, bytes) ||
        !FileHelper::TryWriteAllText(path + ".txt", metadata.Description)) {
        throw std::runtime_error("Cannot write the saved game " + path);
    }
    co_return;
}

} // namespace Zeph
