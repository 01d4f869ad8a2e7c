/*
 * Plays the game at random from a seed, to see whether it keeps running and can be brought back to
 * its menu. Play alternates between following scripts, jumping, fiddling with controls and
 * entering levels, until enough time has passed or the game asks to quit. The driver calls Watch
 * after its frames; it counts the time, checks the watchdog and ends a guided run by throwing
 * through the script into Follow. Own fingers go straight to Input and are tracked in
 * isFingerDown, so LetGo must lift them before a directed phase begins.
 */
#include "Monkey.h"

#include "drive/GameState.h"
#include "drive/Script.h"
#include "engine/Application.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "framework/utilities/files/FileHelper.h"
#include "game/app/AppController.h"
#include "game/save/SylvaDataController.h"
#include "game/tables/LoadingHandlerGenerated.h"

namespace Sylva::Drive {
namespace {

// Repeated entries raise the odds: 60 comes up three times in eight and 30 twice. WindowSizes and
// Fortunes use the same trick.
constexpr double FrameRates[] = {12, 30, 30, 45, 60, 60, 60, 144};
constexpr glm::ivec2 WindowSizes[] = {{1366, 768}, {1366, 768}, {1024, 768}, {2400, 1080}, {480, 270}, {600, 900}};
constexpr int Fortunes[] = {0, 0, 1, 5, 100};
/// The driver's own two come first.
constexpr int FirstOwnFinger = 2;

// In seconds.
constexpr float LongestGuidedRun = 80;
constexpr float LongestRound = 20;
// Also limits the wait for a level to load.
constexpr float LongestWayToMenu = 90;
/// From a drumming hand to a dozing one.
constexpr float LongestGaps[] = {0.03f, 0.1f, 0.3f, 1};
// Jump builds its rhythm from this: a press lasts up to 0.6 seconds and the pause after it 0.15 to
// 0.9.
constexpr float Breath = 0.3f;

/// The controls that close a screen, and then those that leave a level.
constexpr std::string_view WaysOut[] = {"Cancel",   "Button3", "Dismiss", "Close", "Collect",
                                        "Continue", "Jump",    "Menu",    "Pause", "Start"};
/// The controls that get a run going again.
constexpr std::string_view WaysOn[] = {"Cancel", "Dismiss", "Close", "Collect", "Jump", "Resume", "Video", "Start"};
// Random clicks and finger presses skip this control. A tap on a random spot can still hit it,
// which is why the loops ask for IsQuitRequested.
constexpr std::string_view QuitButton = "Yes";

// While a load is running, no scene counts as reached, even if the index already matches.
bool IsIn(int scene) {
    return !LoadingHandler::IsLoading() && Scenes::Active().BuildIndex() == scene;
}

bool IsInLevel() {
    return IsIn(LoadingHandlerGenerated::SCENE_GAMESCENE);
}

bool CanPress(std::string_view control) {
    return std::ranges::count(PressableControls(), control, &PressableControl::Name) > 0;
}

// The menu scene alone is not enough. Shop must be pressable and time must run at normal speed, so
// that ReturnToMenu goes on closing screens until then.
bool IsMenuAtHand() {
    return IsIn(LoadingHandlerGenerated::SCENE_MAINMENU) && CanPress("Shop") && Time::TimeScale() == 1;
}

/// A later game starts as a plain boot does, with a seed of its own.
Options StartOf(const Guide* opening, std::uint64_t seed, const std::string& saveFolder) {
    // An opening script keeps all its own settings, and the given seed is used only without one.
    // The save folder is replaced in both cases.
    Options options = opening ? opening->Settings : Options{.Seed = seed};
    options.DataFolder = saveFolder;
    return options;
}

} // namespace

// Each of random, guides, opening and driver needs the ones before it, so the class must declare
// them in this order. The opening points into guides, which must not be reordered or resized
// afterwards.
Monkey::Monkey(std::uint64_t seed, std::vector<Guide> found, const std::string& saveFolder, bool isFirstGame)
    : random(seed), guides(std::move(found)), opening(isFirstGame ? &ChooseOpening() : nullptr),
      driver(StartOf(opening, seed, saveFolder)) {
    if (!opening) Log::Info("monkey: starts the game again");
    driver.AfterFrame = [this] { Watch(); };
}

void Monkey::Play(double seconds) {
    if (opening) Follow(*opening);
    while (timePlayed < seconds && !Application::IsQuitRequested()) {
        if (Chance(0.2f)) ChangeFortunes();
        if (Chance(0.2f)) ChangeDevice();
        if (IsInLevel() && Chance(0.7f)) Jump(random.Range(0.0f, LongestRound));
        // Multiplying two random values favours short rounds: 0.5 and 0.5 give 5 seconds of the
        // possible 20.
        Fiddle(LongestRound * random.Value() * random.Value());
        // Stays in a level four times in five, but leaves other places more often, so that levels
        // get most of the rounds.
        if (Chance(IsInLevel() ? 0.8f : 0.3f)) continue;

        ReturnToMenu();
        if (Chance(0.2f)) continue;
        EnterLevel();
        if (Chance(0.7f)) FollowThisLevel();
    }
    // The session ends with one more trip to the menu, which throws a Fault if the game is stuck.
    ReturnToMenu();
}

const Guide& Monkey::ChooseOpening() {
    const auto isOfKind = [wantsLevel = Chance(0.4f)](const Guide& guide) { return guide.IsLevelRoute == wantsLevel; };
    // The partition moves the wanted kind to the end and returns that part. Being stable, it keeps
    // the sorted order within each kind, so the choice depends on the seed alone. If there are
    // none of that kind, any guide will do.
    const auto ofKind = std::ranges::stable_partition(guides, std::not_fn(isOfKind));
    return ofKind.empty() ? AnyOf(guides) : AnyOf(ofKind);
}

// What a player would need hours for: an empty purse, an advert that is due, the end of the story.
void Monkey::ChangeFortunes() {
    using namespace SylvaDataController;
    if (!HasCurrentData()) return;
    // The amounts are changed by difference: with 120 light and a target of 5, this adds -115.
    AddLight(AnyOf(Fortunes) - GetTotalLight());
    AddLifeSlots(AnyOf(Fortunes) - GetTotalLives(), true);
    GetSylvaData().LastAdvertWatchedTime = 0;
    if (Chance(0.05f)) SetCompletedLevels(SylvaData::HighestLevel);
}

void Monkey::ChangeDevice() {
    const double rate = AnyOf(FrameRates);
    const glm::ivec2 size = AnyOf(WindowSizes);
    Log::Info(Format("monkey: {0}x{1} at {2} frames a second", size.x, size.y, rate));
    driver.SetFramesPerSecond(rate);
    Screen::SetSize(size.x, size.y);
}

void Monkey::Follow(const Guide& guide) {
    Log::Info("monkey: follows " + guide.File);
    const float share = random.Value();
    // A level route gets an even share of the 80 seconds, while other scripts mostly stop early: a
    // share of 0.5 gives 40 seconds to a route, but 10 to the others.
    guidedUntil = driver.Now() + LongestGuidedRun * (guide.IsLevelRoute ? share : share * share * share);
    try {
        RunScript(driver, FileHelper::ReadAllText(guide.File), guide.File);
    } catch (const ScriptError&) {
        // Its time was up, or the game went another way than it expects.
    }
    // Must be cleared before more frames run, or Watch would throw again, this time outside the
    // try. The script may have stopped at any point, so its rules, a held pointer and the
    // background state are undone as well. The pointer moves away before it lifts, so as not to
    // release on a control.
    guidedUntil.reset();
    driver.ForgetRules();
    driver.Move(Input::SpaceBarPosition());
    driver.Release();
    driver.SetInBackground(false);
}

void Monkey::FollowThisLevel() {
    for (const Guide& guide : guides) {
        // Only the first route for the current level is used. Without one, nothing happens.
        if (guide.IsLevelRoute && guide.Settings.Level == AppController::Instance().CurrentLevel) return Follow(guide);
    }
}

void Monkey::Jump(double seconds) {
    LetGo();
    for (const double end = driver.Now() + seconds; driver.Now() < end;) {
        ClickFirstOf(WaysOn);
        driver.Press(Input::SpaceBarPosition());
        driver.Wait(random.Range(0.0f, 2 * Breath));
        driver.Release();
        driver.Wait(random.Range(Breath / 2, 3 * Breath));
        // A screen that the level has opened is worth fiddling with.
        if (Time::TimeScale() == 0 && Chance(0.4f)) return;
    }
}

void Monkey::Fiddle(double seconds) {
    // One pace is drawn for the whole round, so a round is hurried or slow throughout.
    const float longestGap = AnyOf(LongestGaps);
    for (const double end = driver.Now() + seconds; driver.Now() < end && !Application::IsQuitRequested();) {
        DoAnything();
        driver.Wait(random.Range(0.0f, longestGap));
    }
}

void Monkey::ReturnToMenu() {
    Log::Info("monkey: heads for the menu");
    LetGo();
    for (const double end = driver.Now() + LongestWayToMenu; !IsMenuAtHand() && !Application::IsQuitRequested();) {
        // This is a finding about the game and not a failed script, so Follow's catch does not
        // cover it.
        if (driver.Now() > end) throw Fault{"the menu cannot be reached"};
        ClickFirstOf(WaysOut);
        driver.Wait(Breath);
    }
}

void Monkey::EnterLevel() {
    if (Application::IsQuitRequested()) return;
    // The upper bound of Range is exclusive, hence the + 1 that lets the last level be chosen. An
    // opening that names no level gives 0, and the menu is kept.
    const int level = opening && Chance(0.2f) ? opening->Settings.Level
                                              : random.Range(1, AppController::MAXIMUM_AVAILABLE_LEVELS + 1);
    if (level == 0) return;
    if (Chance(0.8f)) SetProgressBefore(level, SylvaDataController::GetSylvaData());
    AppController::Instance().LoadLevel(level);
    // Waits because IsInLevel is false during a load, and a route should start in the loaded
    // level.
    driver.Until([] { return !LoadingHandler::IsLoading(); }, LongestWayToMenu);
}

void Monkey::DoAnything() {
    // The limits are cumulative, so each chance is the difference from the one before: 35% clicks,
    // 35% finger moves, 10% taps anywhere, 8% jumps, 6% swipes, 3% back and 3% a trip to the
    // background.
    const float roll = random.Value();
    if (roll < 0.35f) return ClickAnything();
    if (roll < 0.70f) return MoveAFinger();
    if (roll < 0.80f) return driver.Tap(AnySpot());
    if (roll < 0.88f) return driver.Tap(Input::SpaceBarPosition());
    if (roll < 0.94f) return Swipe();
    if (roll < 0.97f) {
        Log::Info("monkey: back");
        return driver.Back();
    }
    Log::Info("monkey: background and foreground");
    driver.SetInBackground(true);
    // One frame has to pass in between, or the game would never run while in the background.
    driver.Step();
    driver.SetInBackground(false);
}

// These fingers take no time, so several of them can land on controls, or leave them, in one frame.
void Monkey::MoveAFinger() {
    const int finger = random.Range(0, FingerCount);
    const int source = FirstOwnFinger + finger;
    if (!isFingerDown[finger]) {
        const std::vector<PressableControl> controls = PressableControls();
        const PressableControl target =
            controls.empty() || Chance(0.4f) ? PressableControl{"", AnySpot()} : AnyOf(controls);
        // Returns before the press, so the finger still counts as up.
        if (target.Name == QuitButton) return;
        Log::Info(Format("monkey: finger {0} presses {1}", finger, target.Name));
        Input::Press(source, target.Position);
        isFingerDown[finger] = true;
    } else if (Chance(0.3f)) {
        Input::Move(source, AnySpot());
    } else {
        Log::Info(Format("monkey: finger {0} lifts", finger));
        Input::Release(source);
        isFingerDown[finger] = false;
    }
}

void Monkey::Swipe() {
    const Vector2 from = AnySpot();
    const Vector2 to = AnySpot();
    const int steps = random.Range(1, 20);
    driver.Press(from);
    for (int step = 1; step <= steps; ++step) {
        driver.Step();
        // The last step has a share of 1 and lands exactly on the target: with 4 steps the finger
        // goes to 1/4, 1/2, 3/4 and then the end.
        driver.Move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    driver.Release();
    driver.Step();
}

void Monkey::ClickAnything() {
    const std::vector<PressableControl> controls = PressableControls();
    // Steps a frame even with nothing to click, so that the game moves on.
    if (controls.empty()) return driver.Step();
    const PressableControl& control = AnyOf(controls);
    if (control.Name == QuitButton) return;
    Log::Info("monkey: clicks " + control.Name);
    driver.Tap(control.Position);
}

void Monkey::ClickFirstOf(std::span<const std::string_view> controls) {
    const std::vector<PressableControl> pressable = PressableControls();
    // The order of the given list decides, not that of the screen: when Close and Pause can both
    // be pressed, WaysOut clicks Close.
    const auto first = std::ranges::find_first_of(controls, pressable, {}, {}, &PressableControl::Name);
    if (first == controls.end()) return;
    Log::Info(Format("monkey: clicks {0}", *first));
    driver.Click(*first);
}

void Monkey::LetGo() {
    for (int finger = 0; finger < FingerCount; ++finger) {
        // The exchange clears the mark and returns its old value, so only fingers that are down
        // get released.
        if (std::exchange(isFingerDown[finger], false)) Input::Release(FirstOwnFinger + finger);
    }
    driver.Wait(Breath);
}

void Monkey::Watch() {
    timePlayed += Time::UnscaledDeltaTime();
    watchdog.Check();
    if (guidedUntil && driver.Now() > *guidedUntil) throw ScriptError("Its time is up.");
}

// A drag can leave the window.
Vector2 Monkey::AnySpot() {
    // Goes 5% past each edge: in a window 1366 wide, x runs from about -68 to 1434. The two draws
    // are separate statements, which fixes their order and keeps a seed repeatable.
    constexpr float Margin = 0.05f;
    const float x = random.Range(-Margin, 1 + Margin);
    const float y = random.Range(-Margin, 1 + Margin);
    return Vector2(x, y) * Screen::Size();
}

} // namespace Sylva::Drive
