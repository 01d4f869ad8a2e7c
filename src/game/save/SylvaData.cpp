/*
 * Creates, repairs and migrates the player's save record. OnCreateNew fills in a fresh one;
 * OnReBuild first forces the values into range, then runs each migration that is newer than the
 * record's version, and finally stamps the current version. The migrations trade the old cells,
 * lives and tree slots for light, recompute the life slots from the completed levels, and grant an
 * ability that earlier progress has earned. Sums are cut off at the limits of int instead of
 * overflowing.
 */
#include "game/save/SylvaData.h"

#include "engine/base/Random.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/services/pushmanager/PushManager.h"
#include "game/level/StarSystemController.h"
#include "game/tables/MapSettingsDatabase.h"

#include <utility>

namespace Sylva {
namespace {

constexpr int StartingLives = 5;

// What the things of the first release are worth in light.
constexpr float CellsPerLight = 0.625f;
// Multiplied, whereas the cell rate above divides: 3 lives give 6 light, and 10 cells give 10 /
// 0.625 = 16.
constexpr float LightPerLife = 2;
constexpr int FreeTreeSlots = 3;
/// Slot number n was worth n times this.
constexpr int LightPerTreeSlot = 20;

/// The light blast is picked up in this level.
constexpr int LightBlastLevel = 2;

std::string NewGuid() {
    constexpr std::string_view HexDigits = "0123456789abcdef";
    // The fixed 4 and the y, which becomes 8, 9, a or b, mark a random UUID of version 4.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = HexDigits[Random::Range(0, 16)];
        if (place == 'y') place = HexDigits[Random::Range(8, 12)];
    }
    return guid;
}

/// What the slots beyond the free ones were worth together.
int WorthOfTreeSlots(std::int64_t count) {
    if (count <= FreeTreeSlots) return 0;
    // Sums the numbers from 4 to `count`. For 5 slots that is 2 * 9 / 2 = 9, the same as 4 + 5,
    // and so worth 180 light. One of the two factors is always even, so the division is exact.
    const std::int64_t sumOfSlotNumbers = (count - FreeTreeSlots) * (FreeTreeSlots + 1 + count) / 2;
    // The inner cut comes before the multiplication, because 20 times the sum for a huge count
    // would not fit even 64 bits.
    return Saturate(std::int64_t{LightPerTreeSlot} * Saturate(sumOfSlotNumbers));
}

// A level without stars pays nothing.
int CompletionReward(const MapSettings& settings, int stars) {
    switch (stars) {
    case 1: return settings.CompletionLightReward1;
    case 2: return settings.CompletionLightReward2;
    case 3: return settings.CompletionLightReward3;
    default: return 0;
    }
}

} // namespace

void SylvaData::Describe(Fields<SylvaData>& fields) {
    fields.Add("SYLVA_BS_VERSION", &SylvaData::SYLVA_BS_VERSION).Tag(1);
    fields.Add("GameStartCount", &SylvaData::GameStartCount).Tag(2);
    fields.Add("MusicVolume", &SylvaData::MusicVolume).Tag(50);
    fields.Add("SoundVolume", &SylvaData::SoundVolume).Tag(51);
    fields.Add("CameraInverted", &SylvaData::CameraInverted).Tag(52);
    fields.Add("SelectedLanguage", &SylvaData::SelectedLanguage).Tag(53);
    fields.Add("ButtonPosition", &SylvaData::ButtonPosition).Tag(55);
    fields.Add("TotalLight", &SylvaData::TotalLight).Tag(100);
    fields.Add("Lives", &SylvaData::Lives).Tag(200);
    fields.Add("LifeSlots", &SylvaData::LifeSlots).Tag(201);
    fields.Add("TotalDeathCount", &SylvaData::TotalDeathCount).Tag(204);
    fields.Add("TotalCells", &SylvaData::TotalCells).Tag(301);
    fields.Add("TreeSlotCount", &SylvaData::TreeSlotCount).Tag(302);
    fields.Add("CurrentlyQueuedCellCount", &SylvaData::CurrentlyQueuedCellCount).Tag(303);
    fields.Add("ConversionStartTime", &SylvaData::ConversionStartTime).Tag(304);
    fields.Add("UserID", &SylvaData::UserID).Tag(400);
    fields.Add("CompletedLevels", &SylvaData::CompletedLevels).Tag(600);
    fields.Add("HasAbilityDJ", &SylvaData::HasAbilityDJ).Tag(700);
    fields.Add("HasAbilityLightThrow", &SylvaData::HasAbilityLightThrow).Tag(701);
    fields.Add("HasAbilityLJ", &SylvaData::HasAbilityLJ).Tag(709);
    fields.Add("HasAbilityGlide", &SylvaData::HasAbilityGlide).Tag(718);
    fields.Add("HasAbilityDD", &SylvaData::HasAbilityDD).Tag(725);
    fields.Add("HasAbilityLD", &SylvaData::HasAbilityLD).Tag(750);
    fields.Add("HaveCompletedLifeGenTutorial", &SylvaData::HaveCompletedLifeGenTutorial).Tag(757);
    fields.Add("PickedUpLights", &SylvaData::PickedUpLights).Tag(800);
    fields.Add("StarCounts", &SylvaData::StarCounts).Tag(801);
    fields.Add("HasSeenIntro", &SylvaData::HasSeenIntro).Tag(900);
    fields.Add("HasSeenOutro", &SylvaData::HasSeenOutro).Tag(901);
    fields.Add("LastAdvertWatchedTime", &SylvaData::LastAdvertWatchedTime).Tag(904);
    fields.Add("CrossPromoSeen", &SylvaData::CrossPromoSeen).Tag(920);
}

void SylvaData::OnCreateNew() {
    ZephLogger::Log("Creating new user...");
    *this = {};
    // Starts at the release version, so a later OnReBuild runs both migrations. With nothing
    // earned yet they leave the light at 0 and the life slots at 5.
    SYLVA_BS_VERSION = VERSION_RELEASE;
    UserID = NewGuid();
    MusicVolume = SoundVolume = 1;
    LifeSlots = StartingLives;
    ConversionStartTime = "0";
    // One entry more than there are levels, since level numbers are used as indices and start at
    // 1.
    StarCounts.resize(HighestLevel + 1);
}

void SylvaData::OnReBuild() {
    ZephLogger::Log("Rebuild started");
    // Must come first: ReworkLifeSystem indexes `StarCounts` with every level up to
    // `CompletedLevels`, and both are only sure to fit after this.
    Sanitize();
    // The steps run from oldest to newest. A record of version 2 or 3 skips this one and gets only
    // the next.
    if (SYLVA_BS_VERSION < VERSION_LIFESYSTEMREWORK) ReworkLifeSystem();
    if (SYLVA_BS_VERSION < VERSION_LIGHT_BLAST) GrantLightBlast();
    SYLVA_BS_VERSION = CURRENT_VERSION;
}

void SylvaData::Sanitize() {
    // Pads a short list with zeros and cuts a long one.
    StarCounts.resize(HighestLevel + 1);
    for (int& stars : StarCounts) {
        stars = std::clamp(stars, 0, StarSystemController::MostStars);
    }
    CompletedLevels = std::clamp(CompletedLevels, 0, HighestLevel);
    // Clamping cannot be relied on to repair a NaN, so that case is caught first and becomes full
    // volume.
    for (float* volume : {&MusicVolume, &SoundVolume}) {
        *volume = std::isnan(*volume) ? 1 : Clamp01(*volume);
    }
}

void SylvaData::ReworkLifeSystem() {
    ZephLogger::Log("OnRebuild: VERSION_LIFESYSTEMREWORK");
    // Each exchange zeroes the old field as it is read, so its worth is paid out only once.
    AddSaturating(TotalLight, std::llrint(static_cast<float>(std::exchange(TotalCells, 0)) / CellsPerLight));
    AddSaturating(TotalLight, std::llrint(static_cast<float>(std::exchange(Lives, 0)) * LightPerLife));
    AddSaturating(TotalLight, WorthOfTreeSlots(std::exchange(TreeSlotCount, 0)));
    CurrentlyQueuedCellCount = -1;
    ConversionStartTime = "-1";

    // The old number of slots is dropped and built up anew from the starting five plus each
    // completed level's reward.
    LifeSlots = StartingLives;
    for (int level = 1; level <= CompletedLevels; ++level) {
        const MapSettings* settings = MapSettingsDatabase::Instance().GetMapSetting(level);
        // A level without settings adds neither slots nor light.
        if (!settings) continue;
        AddSaturating(LifeSlots, settings->CompletionLifeSlotReward);
        AddSaturating(TotalLight, CompletionReward(*settings, StarCounts[level]));
    }
    PushManager::ClearLocalNotifications();
}

void SylvaData::GrantLightBlast() {
    ZephLogger::Log("VERSION_LIGHT_BLASTUpdater!");
    ZephLogger::LogFormat("CompletedLevels: {0}", CompletedLevels);
    ZephLogger::LogFormat("HasAbilityLightThrow: {0}", HasAbilityLightThrow);
    // An ability already held, or too little progress, leaves the record as it is.
    if (CompletedLevels < LightBlastLevel || HasAbilityLightThrow) return;

    ZephLogger::Log("Need to give player LightThrow ability since he already completed map 2!");
    HasAbilityLightThrow = true;
    ZephLogger::LogFormat("HasAbilityLightThrow: {0}", HasAbilityLightThrow);
}

} // namespace Sylva
