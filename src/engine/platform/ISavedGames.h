#pragma once

#include "engine/tasks/Task.h"

#include <string>
#include <vector>

namespace Engine {

/// What is shown about a saved game.
struct SavedGameMetadata {
    std::string Description;
    std::optional<double> SecondsPlayed;
};

/// The signed-in player's saved games, away from this device. A failure is an exception.
class ISavedGames {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~ISavedGames() = default;

    virtual bool IsEnabled() const = 0;
    virtual Task<std::vector<std::string>> ListNames() = 0;

    /// None when there is no saved game of that name.
    virtual Task<std::optional<Bytes>> Load(std::string name) = 0;
    virtual Task<> Save(std::string name, Bytes bytes, SavedGameMetadata metadata) = 0;
};

} // namespace Engine
