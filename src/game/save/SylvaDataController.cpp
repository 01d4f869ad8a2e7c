/*
 * Gives the game its access to the save record, one small function for each question or change.
 * The functions fetch the record through GetSylvaData on each call instead of holding on to it, so
 * they follow when another record becomes current. Changes to light and lives are cut off at the
 * limits of int, and the new total can be announced through EventQueue. Picked-up lights are
 * stored under ids that include the current level, so those calls depend on the level
 * AppController has at that moment.
 */
#include "game/save/SylvaDataController.h"

#include "engine/base/Format.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"

#include <charconv>
#include <numeric>

namespace Sylva::SylvaDataController {
namespace {

// Light 12 of level 7 is stored as 70012. Ids stay distinct between levels only while light
// numbers are below this.
constexpr int LightIdsPerLevel = 10000;

int LightId(int lightNumber) {
    return lightNumber + AppController::Instance().CurrentLevel * LightIdsPerLevel;
}

} // namespace

float GetMusicVolume() {
    return GetSylvaData().MusicVolume;
}

void SetMusicVolume(float volume) {
    GetSylvaData().MusicVolume = volume;
}

float GetSoundVolume() {
    return GetSylvaData().SoundVolume;
}

void SetSoundVolume(float volume) {
    GetSylvaData().SoundVolume = volume;
}

bool GetCameraInverted() {
    return GetSylvaData().CameraInverted;
}

void SetCameraInverted(bool inverted) {
    GetSylvaData().CameraInverted = inverted;
}

int GetButtonPosition() {
    return GetSylvaData().ButtonPosition;
}

void SetButtonPosition(int position) {
    GetSylvaData().ButtonPosition = position;
}

std::string GetCurrentLanguage() {
    const int language = GetSylvaData().SelectedLanguage;
    constexpr auto Names = EnumNames(Languages{});
    // An index outside the known languages comes back as its number: 0 gives "English", but 3
    // gives "3".
    return language >= 0 && language < std::ssize(Names) ? std::string(Names[language]) : ToText(language);
}

int GetTotalLight() {
    return GetSylvaData().TotalLight;
}

// Listeners get the total after the cut-off, which near the limit can differ from the old total
// plus the amount.
void AddLight(int amount) {
    AddSaturating(GetSylvaData().TotalLight, amount);
    EventQueue::NotifyOnTotalLightChanged(GetTotalLight());
}

int GetTotalLives() {
    return GetSylvaData().LifeSlots;
}

void AddLifeSlots(int amount, bool notify) {
    // Gains always count, and only a loss needs a life to take from.
    if (amount >= 0 || GetTotalLives() > 0) AddSaturating(GetSylvaData().LifeSlots, amount);
    // Announced even if nothing was taken.
    if (notify) EventQueue::NotifyOnTotalLifeChanged(GetTotalLives());
}

void AddLifeSlotsWithMultiplier(int multiplier, bool notify) {
    // Multiplies in 64 bits and then cuts off: 2,000,000,000 lives doubled become 2,147,483,647. A
    // multiplier of 0 takes them all.
    GetSylvaData().LifeSlots = Saturate(std::int64_t{GetTotalLives()} * multiplier);
    if (notify) EventQueue::NotifyOnTotalLifeChanged(GetTotalLives());
}

int GetCompletedLevels() {
    return GetSylvaData().CompletedLevels;
}

void SetCompletedLevels(int value) {
    GetSylvaData().CompletedLevels = value;
}

int GetStars(int level) {
    // `at` throws for a level outside the list, and SetStars has the same limit.
    return GetSylvaData().StarCounts.at(level);
}

void SetStars(int level, int count) {
    // A replay with 1 star after an earlier 3 leaves the 3.
    GetSylvaData().StarCounts.at(level) = std::max(GetStars(level), count);
}

int GetTotalStars() {
    const std::vector<int>& stars = GetSylvaData().StarCounts;
    return std::accumulate(stars.begin(), stars.end(), 0);
}

bool IsLightPickedUp(int lightNumber) {
    return std::ranges::count(GetSylvaData().PickedUpLights, LightId(lightNumber)) > 0;
}

void AddLightPickedUp(int lightNumber) {
    // Appends without looking for the id, so a caller that wants no duplicates asks
    // IsLightPickedUp first.
    GetSylvaData().PickedUpLights.push_back(LightId(lightNumber));
}

void ReserveLightsPickedUp(int count) {
    std::vector<int>& lights = GetSylvaData().PickedUpLights;
    // Only the capacity grows. Pickups up to that number then append without a reallocation.
    lights.reserve(lights.size() + count);
}

int GetTotalDeathCount() {
    return GetSylvaData().TotalDeathCount;
}

void SetTotalDeathCount(int value) {
    GetSylvaData().TotalDeathCount = value;
}

bool GetHasSeenIntro() {
    return GetSylvaData().HasSeenIntro;
}

void SetIntroSeen(bool seen) {
    GetSylvaData().HasSeenIntro = seen;
}

bool GetHasSeenOutro() {
    return GetSylvaData().HasSeenOutro;
}

void SetOutroSeen(bool seen) {
    GetSylvaData().HasSeenOutro = seen;
}

// Sets the flag in the record only. A player object learns of it when SetPlayerAbilities copies
// the flags again.
void GiveAbility(TutorialTypes which) {
    SylvaData& data = GetSylvaData();
    switch (which) {
    case TutorialTypes::DoubleJump: data.HasAbilityDJ = true; break;
    case TutorialTypes::LongJump: data.HasAbilityLJ = true; break;
    case TutorialTypes::Glide: data.HasAbilityGlide = true; break;
    case TutorialTypes::LightThrow: data.HasAbilityLightThrow = true; break;
    case TutorialTypes::DirectionalDash: data.HasAbilityDD = true; break;
    // These two have no ability flag, so nothing changes.
    case TutorialTypes::Jump:
    case TutorialTypes::LifeGen: break;
    }
}

bool HasAbilityLightThrow() {
    return GetSylvaData().HasAbilityLightThrow;
}

void SetPlayerAbilities(PlayerController& pc) {
    const SylvaData& data = GetSylvaData();
    pc.HasAbilityDoubleJump = data.HasAbilityDJ;
    pc.HasAbilityLongJump = data.HasAbilityLJ;
    pc.HasAbilityDirectionalDash = data.HasAbilityDD;
    pc.HasAbilityGlide = data.HasAbilityGlide;
    pc.HasAbilityLightDash = data.HasAbilityLD;
    pc.HasAbilityLightThrow = data.HasAbilityLightThrow;
}

// False for every other tutorial, even after CompleteTutorial was called for it.
bool IsTutorialComplete(TutorialTypes which) {
    return which == TutorialTypes::LifeGen && GetSylvaData().HaveCompletedLifeGenTutorial;
}

void CompleteTutorial(TutorialTypes which) {
    if (which == TutorialTypes::LifeGen) GetSylvaData().HaveCompletedLifeGenTutorial = true;
}

bool HasVantroGameSeen(int id) {
    // Until a record has been chosen every game counts as unseen, and the stored record is not
    // consulted.
    if (!HasCurrentData()) return false;
    const auto& seen = GetSylvaData().CrossPromoSeen;
    return seen && std::ranges::count(*seen, id) > 0;
}

void SetVantroGameSeen(int id) {
    auto& seen = GetSylvaData().CrossPromoSeen;
    // The list may be absent from a record, and is created with the first game seen.
    if (!seen) seen.emplace();
    // An id is stored once, but the save below happens either way.
    if (std::ranges::count(*seen, id) == 0) seen->push_back(id);
    SaveData();
}

int GetTotalCell() {
    return GetSylvaData().TotalCells;
}

int GetTreeSlotCount() {
    return GetSylvaData().TreeSlotCount;
}

void AddTreeUpgradeSlot(int amount) {
    AddSaturating(GetSylvaData().TreeSlotCount, amount);
}

bool GetHasOpenSlots() {
    return GetCurrentlyQueuedCellCount() < GetTreeSlotCount();
}

int GetCurrentlyQueuedCellCount() {
    return GetSylvaData().CurrentlyQueuedCellCount;
}

void AddQueuedCellCount(int amount) {
    // The life system migration leaves this count at -1, from which nothing more is taken.
    if (amount >= 0 || GetCurrentlyQueuedCellCount() > 0) {
        AddSaturating(GetSylvaData().CurrentlyQueuedCellCount, amount);
    }
}

double GetConversionStartTime() {
    const std::string& text = GetSylvaData().ConversionStartTime;
    double time = 0;
    // Text that is empty or not a number leaves `time` at 0. The "-1" written by the migration
    // reads as -1. The parsing does not depend on the locale.
    std::from_chars(text.data(), text.data() + text.size(), time);
    return time;
}

void SetConversionStartTime(double time) {
    GetSylvaData().ConversionStartTime = ToText(time);
}

} // namespace Sylva::SylvaDataController
