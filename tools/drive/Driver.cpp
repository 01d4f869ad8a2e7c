/*
 * Runs the game frame by frame on a virtual clock and feeds it touches. Waiting, tapping and
 * clicking pass time through Step, which advances the clock, runs a frame, lifts the second
 * finger, applies the click rules and then calls AfterFrame. The constructor provides the map and
 * the data folder before it starts the game, and EnterLevel then writes a save and goes through
 * the menu into the level.
 */
#include "drive/Driver.h"

#include "drive/GameState.h"
#include "engine/Application.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scenes.h"
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "framework/services/desktop/DesktopServices.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/text/DateTime.h"
#include "game/app/AppController.h"
#include "game/app/RTInvoker.h"
#include "game/level/MapDatabase.h"
#include "game/level/StarSystemController.h"
#include "game/save/ServerConfig.h"
#include "game/save/SylvaData.h"
#include "game/tables/LoadingHandlerGenerated.h"
#include "levels/LevelCompiler.h"

namespace Sylva::Drive {
namespace {

// Press, Move, Release and Tap use the first finger and clicks the second, so a control can be
// clicked while the first finger is held down.
constexpr std::int64_t FirstFinger = 0;
constexpr std::int64_t SecondFinger = 1;
/// Seconds.
constexpr double LongestLoad = 60;
constexpr int StartingLight = 100;

/// The level in which each ability is picked up.
constexpr std::pair<int, bool SylvaData::*> Abilities[] = {
    {2, &SylvaData::HasAbilityLightThrow},
    {4, &SylvaData::HasAbilityDJ},
    {7, &SylvaData::HasAbilityLJ},
    {12, &SylvaData::HasAbilityGlide},
};

// The file's ending decides: text from a .json file is handed over as it is, and any other goes
// through the level compiler first.
void ProvideMap(const std::string& file, int level) {
    const std::string text = FileHelper::ReadAllText(file);
    Resources::Provide(MapDatabase::FileOf(level),
                       file.ends_with(".json") ? text
                                               : Levels::CompileLevel(text, file, level, Levels::Purpose::Fixture));
}

void WriteSaveBefore(int level) {
    StorageManager::Clear<SylvaData>();
    SylvaData& save = *StorageManager::Data<SylvaData>();
    save.HasSeenIntro = true;
    save.TotalLight = StartingLight;
    SetProgressBefore(level, save);
    // As if an advert had just been shown, so that none stands between the menu and the level.
    save.LastAdvertWatchedTime = DateTime::UtcNow().Ticks + ServerConfig::Instance().TimeBetweenVideoAsTicks();
    StorageManager::Save<SylvaData>();
}

// Both tests are needed, as the wanted scene can be active while the handler is still at work.
bool HasLoaded(int scene) {
    return !LoadingHandler::IsLoading() && Scenes::Active().BuildIndex() == scene;
}

std::optional<Vector2> PlaceOf(std::string_view name) {
    for (const PressableControl& control : PressableControls()) {
        if (control.Name == name) return control.Position;
    }
    return std::nullopt;
}

} // namespace

void SetProgressBefore(int level, SylvaData& save) {
    save.CompletedLevels = level - 1;
    // The end is exclusive: for level 4, entries 1 to 3 are filled, and for level 1 none.
    std::fill(&save.StarCounts.at(1), &save.StarCounts.at(level), StarSystemController::MostStars);
    for (const auto& [foundIn, ability] : Abilities) {
        // An ability found in level 4 is still missing on entering level 4 and present from level
        // 5 on. False is written too, so an ability that the save already had is taken away.
        save.*ability = foundIn < level;
    }
}

// The seed is read from the member, as the parameter has been moved from by then. This relies on
// options being declared before jitter.
Driver::Driver(Options given) : options(std::move(given)), jitter(options.Seed) {
    if (!options.MapFile.empty()) ProvideMap(options.MapFile, options.Level);
    if (options.DataFolder.empty()) options.DataFolder = scratch.emplace().Path();
    Paths::SetPersistentData(options.DataFolder);
    Screen::SetSize(options.Width, options.Height);
    Application::Start(clock, options.Seed);
    UseDesktopServices();
    RTInvoker::Boot();
    if (options.Level > 0) EnterLevel(options.Level);
}

// Members are destroyed after this body, so a scratch folder still exists while the shutdown saves
// into it.
Driver::~Driver() {
    Application::Shutdown();
    Graphics::Shutdown();
}

void Driver::EnterLevel(int level) {
    using namespace LoadingHandlerGenerated;
    WriteSaveBefore(level);
    if (!Until([] { return HasLoaded(SCENE_MAINMENU); }, LongestLoad)) {
        throw std::runtime_error("The menu did not load.");
    }
    AppController::Instance().LoadLevel(level);
    if (!Until([] { return HasLoaded(SCENE_GAMESCENE); }, LongestLoad)) {
        throw std::runtime_error("The level did not load.");
    }
}

void Driver::Step() {
    // The clock advances even when the game is paused or has quit, so that Wait and Until still
    // come to an end then.
    clock.Advance(1 / options.FramesPerSecond);
    if (Application::IsPaused() || Application::IsQuitRequested()) return;
    Frame();
    // Lifting comes before the rules. A rule presses its control after this frame, the game sees
    // the finger down in the next one, and only then is it lifted. The other way round, both would
    // fall between the same two frames.
    FinishClick();
    FollowRules();
    if (AfterFrame) AfterFrame();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: at 60 frames per second, 0.02 seconds is 1.2 and gives one frame,
    // while 0.005 is 0.3 and gives none. Negative times give none either.
    for (auto frames = std::llround(seconds * options.FramesPerSecond); frames > 0; --frames) {
        Step();
    }
}

bool Driver::Until(const std::function<bool()>& condition, double seconds) {
    const double end = clock.Now() + seconds;
    // The condition is tested before the deadline, so one that already holds costs no time, and
    // one that comes true in the last frame still counts.
    while (!condition()) {
        if (clock.Now() >= end) return false;
        Step();
    }
    return true;
}

void Driver::Press(Vector2 position) {
    Hesitate();
    Input::Press(FirstFinger, position);
}

void Driver::Move(Vector2 position) {
    Input::Move(FirstFinger, position);
}

void Driver::Release() {
    Hesitate();
    Input::Release(FirstFinger);
}

void Driver::Tap(Vector2 position) {
    Press(position);
    Step();
    // Released without hesitating, so the finger is down for a single step. The second step lets
    // the game see the release.
    Input::Release(FirstFinger);
    Step();
}

bool Driver::Click(std::string_view control) {
    if (!StartClick(control)) return false;
    // FinishClick lifts the finger at the end of the first step, and the second one shows that to
    // the game.
    Step();
    Step();
    return true;
}

void Driver::ClickWhenOpen(std::string screen, std::string control) {
    // The new rule starts as not yet clicked, so it also acts on a screen of that class that is
    // open already.
    std::erase_if(rules, [&screen](const Rule& rule) { return rule.Screen == screen; });
    rules.push_back({std::move(screen), std::move(control)});
}

void Driver::Back() {
    Input::PressKey(KeyCode::Escape);
    Step();
}

void Driver::SetInBackground(bool inBackground) {
    Application::SetPaused(inBackground);
}

void Driver::Hesitate() {
    // A set Hesitation replaces the jitter altogether. Without it and with the default jitter of
    // 0, this runs no frames.
    Wait(Hesitation ? Hesitation() : jitter.Range(0.0f, options.Jitter));
}

bool Driver::StartClick(std::string_view control) {
    const std::optional<Vector2> place = PlaceOf(control);
    if (!place) return false;
    Input::Press(SecondFinger, *place);
    pressedControl = control;
    return true;
}

// The name is looked up again because the control may have moved during the frame. When it is
// gone, the finger is lifted where it was. Taking the name out of pressedControl makes the lift
// happen once per click.
void Driver::FinishClick() {
    if (pressedControl.empty()) return;
    // The finger stays on a control whose screen is still sliding in.
    if (const std::optional<Vector2> place = PlaceOf(std::exchange(pressedControl, {}))) {
        Input::Move(SecondFinger, *place);
    }
    Input::Release(SecondFinger);
}

void Driver::FollowRules() {
    if (rules.empty()) return;
    const std::vector<std::string> open = OpenScreens();
    for (Rule& rule : rules) {
        // While the screen is open, a control that cannot be pressed yet is tried again after the
        // next frame, and once StartClick succeeds the flag stays set. When the screen closes the
        // flag falls back to false, so the next opening is clicked again.
        rule.HasClicked = std::ranges::count(open, rule.Screen) > 0 && (rule.HasClicked || StartClick(rule.Control));
    }
}

} // namespace Sylva::Drive
