#pragma once

#include "engine/platform/ISavedGames.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Saved games as files of a folder, each with its description in "NAME.txt" beside it. All is done within the call,
/// so what is saved on quitting is on disk before the program ends.
class FolderSavedGames final : public ISavedGames {
public:
    /// Without a folder, saved games are off.
    explicit FolderSavedGames(std::string folder) : folder(std::move(folder)) {}

    bool IsEnabled() const override { return !folder.empty(); }
    Task<std::vector<std::string>> ListNames() override;
    Task<std::optional<Bytes>> Load(std::string name) override;
    Task<> Save(std::string name, Bytes bytes, SavedGameMetadata metadata) override;

private:
    /// Throws std::invalid_argument for a name that is anything but a plain file name without an extension.
    std::string PathOf(const std::string& name) const;

    std::string folder;
};

} // namespace Zeph
