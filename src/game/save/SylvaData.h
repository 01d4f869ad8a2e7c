#pragma once

#include "engine/base/Fields.h"
#include "framework/storage/storagemanager/StorageHooks.h"
#include "game/Sylva.h"
#include <array>

namespace Sylva {

enum class Languages { English };

constexpr std::array<std::string_view, 1> EnumNames(Languages) {
    return {"English"};
}

/// All that is kept of a player between runs. It brings itself up to the current version whenever it is loaded.
struct SylvaData final : IOnCreateNew, IOnReBuild {
    static constexpr std::string_view TypeName = "SylvaData";
    static void Describe(Fields<SylvaData>& fields);

    static constexpr int VERSION_RELEASE = 1;
    static constexpr int VERSION_LIFESYSTEMREWORK = 2;
    static constexpr int VERSION_LIGHT_BLAST = 4;
    static constexpr int CURRENT_VERSION = 4;

    /// Level numbers index `StarCounts` directly. This is also what `CompletedLevels` becomes after the outro.
    static constexpr int HighestLevel = 31;

    void OnCreateNew() override;
    void OnReBuild() override;
    /// Brings what a damaged or foreign record holds into the ranges that the game relies on.
    void Sanitize();

    int SYLVA_BS_VERSION = 0;
    int GameStartCount = 0;
    float MusicVolume = 0;
    float SoundVolume = 0;
    bool CameraInverted = false;
    /// One of `Languages`.
    int SelectedLanguage = 0;
    /// The side of the light-blast button: 0 left, 1 right.
    int ButtonPosition = 0;
    int TotalLight = 0;
    /// Only in version 1; the player's lives are `LifeSlots`.
    int Lives = 0;
    int LifeSlots = 0;
    int TotalDeathCount = 0;

    // The tree of light of version 1, which the migration turns into light.
    int TotalCells = 0;
    int TreeSlotCount = 0;
    int CurrentlyQueuedCellCount = 0;
    std::string ConversionStartTime;

    std::string UserID;
    /// The highest level completed.
    int CompletedLevels = 0;
    bool HasAbilityDJ = false;
    bool HasAbilityLightThrow = false;
    bool HasAbilityLJ = false;
    bool HasAbilityGlide = false;
    bool HasAbilityDD = false;
    bool HasAbilityLD = false;
    bool HaveCompletedLifeGenTutorial = false;
    /// The orb's number in its level, plus 10000 times the level number.
    std::vector<int> PickedUpLights;
    std::vector<int> StarCounts;
    bool HasSeenIntro = false;
    bool HasSeenOutro = false;
    /// The UTC time, in ticks, after which the next interstitial advert may show.
    std::int64_t LastAdvertWatchedTime = 0;
    std::optional<std::vector<int>> CrossPromoSeen;

private:
    void ReworkLifeSystem();
    void GrantLightBlast();
};

/// The nearest int to a sum or product that may not fit one.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Adds without overflowing.
constexpr void AddSaturating(int& total, std::int64_t amount) {
    total = Saturate(total + amount);
}

} // namespace Sylva
