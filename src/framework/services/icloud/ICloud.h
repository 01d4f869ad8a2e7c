#pragma once

#include "engine/platform/ISavedGames.h"
#include "framework/Zeph.h"

namespace Zeph {

namespace CloudAndroidConstants {

enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseOriginal, UseUnmerged };

constexpr std::string_view DefaultSaveFileName = "cloudData";
constexpr DataSource DefaultDataSource{};
constexpr ConflictResolutionStrategy DefaultConflictResolutionStrategy{};

} // namespace CloudAndroidConstants

/// What came of asking the cloud for a saved game.
struct CloudFetch {
    enum class Outcome {
        Found,
        NoneStored,
        Unavailable, ///< The player is not signed in, or saved games are off.
        Unreadable,  ///< There may well be a copy, so it must not be overwritten.
    };

    Outcome Result = Outcome::Unavailable;
    /// Empty unless it was found.
    ISavedGames::Bytes Bytes;
};

/// The cloud copy of a save, in the saved games of the platform's games service.
namespace ICloud {

/// Signs the player in. The first answer is final for the run, be it true or false.
Task<bool> Init();

/// Tries three times, a second of game time apart. It never fails: an error is one failed attempt.
Task<CloudFetch> GetProgressFromCloud(std::string saveFileName);

/// Sends it in the background, if the player is signed in and saved games are on. A failure is logged.
void SaveProgressToCloud(ISavedGames::Bytes progress, SavedGameMetadata metadata, std::string saveFileName);

} // namespace ICloud
} // namespace Zeph
