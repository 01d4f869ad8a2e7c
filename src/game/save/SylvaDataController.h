#pragma once

#include "engine/tasks/Task.h"
#include "game/save/SylvaData.h"

namespace Sylva {

class PlayerController;

enum class TutorialTypes { Jump, DoubleJump, LongJump, Glide, LightThrow, LifeGen, DirectionalDash };

constexpr std::array<std::string_view, 7> EnumNames(TutorialTypes) {
    return {"Jump", "DoubleJump", "LongJump", "Glide", "LightThrow", "LifeGen", "DirectionalDash"};
}

/// Light and lives that the player has earned and that a screen has yet to hand over.
struct OwedReward {
    int Light = 0;
    int Lives = 0;
};

/// Owns the current save record. A setter changes it in memory only, unless it says that it saves.
namespace SylvaDataController {

inline constexpr std::string_view saveFileName = "cloudData";

/// Signs in, chooses between the local record and the cloud copy, and makes the choice current. It always ends.
Task<> StartAuthentication();

/// False until start-up has chosen a record.
bool HasCurrentData();
/// The current record, or the stored one while there is none yet.
SylvaData& GetSylvaData();
/// Makes it current and saves it locally.
void SetSylvaData(std::shared_ptr<SylvaData> target);
/// Starts over with a new record, and saves it.
void ResetSylvaData();
/// Saves locally, then sends a copy to the cloud.
void SaveData();
/// From now on each save includes what is owed, since the game may not live to pay it.
void SaveOwedRewards(std::function<OwedReward()> owed);

// Settings.
float GetMusicVolume();
void SetMusicVolume(float volume);
float GetSoundVolume();
void SetSoundVolume(float volume);
bool GetCameraInverted();
void SetCameraInverted(bool inverted);
int GetButtonPosition();
void SetButtonPosition(int position);
std::string GetCurrentLanguage();

// Light and lives.
int GetTotalLight();
/// A negative amount spends. Announces the new total.
void AddLight(int amount);
int GetTotalLives();
/// Takes nothing from a player who has no lives.
void AddLifeSlots(int amount, bool notify);
void AddLifeSlotsWithMultiplier(int multiplier, bool notify);
/// The health points of one life.
constexpr int GetTotalHealth() {
    return 4;
}

// Progress.
int GetCompletedLevels();
void SetCompletedLevels(int value);
int GetStars(int level);
/// Stars never go down.
void SetStars(int level, int count);
int GetTotalStars();
/// The light number is an orb's index in the current level.
bool IsLightPickedUp(int lightNumber);
void AddLightPickedUp(int lightNumber);
/// Makes room for that many more.
void ReserveLightsPickedUp(int count);
int GetTotalDeathCount();
void SetTotalDeathCount(int value);

// The story.
bool GetHasSeenIntro();
void SetIntroSeen(bool seen);
bool GetHasSeenOutro();
void SetOutroSeen(bool seen);

// Abilities and tutorials.
void GiveAbility(TutorialTypes which);
bool HasAbilityLightThrow();
void SetPlayerAbilities(PlayerController& pc);
/// Only `LifeGen` is remembered.
bool IsTutorialComplete(TutorialTypes which);
void CompleteTutorial(TutorialTypes which);

// Cross-promotion.
bool HasVantroGameSeen(int id);
/// Also saves.
void SetVantroGameSeen(int id);

// The tree of light of the first release.
int GetTotalCell();
int GetTreeSlotCount();
void AddTreeUpgradeSlot(int amount);
bool GetHasOpenSlots();
int GetCurrentlyQueuedCellCount();
void AddQueuedCellCount(int amount);
double GetConversionStartTime();
void SetConversionStartTime(double time);

} // namespace SylvaDataController
} // namespace Sylva
