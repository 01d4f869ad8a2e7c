#include "bench/game/Figures.h"
#include "bench/game/Processes.h"
#include "bench/game/Sections.h"
#include "bench/game/WindowedGame.h"
#include "drive/Script.h"
#include "engine/assets/Resources.h"
#include "engine/base/Time.h"
#include "framework/runtime/routines/GameManager.h"
#include "game/app/AppController.h"
#include "game/screens/BuyGUIController.h"
#include "game/tables/LoadingHandlerGenerated.h"

#include <malloc.h>

namespace Sylva::Bench {
namespace {

/// Through all levels, which makes 104 loads.
constexpr int Rounds = 4;
/// Drawing now and then is enough to bring in every page that a scene shows.
constexpr int FramesPerPicture = 25;
/// The renderer lets go of a scene's pages only when it has drawn something else.
constexpr int PicturesBetweenScenes = 3;
/// Uploading the pages takes most of a load's time, so some levels run unseen: all but one of each region.
constexpr int LevelsPerRegion = 5;

/// Megabytes.
struct Footprint {
    double Peak = 0;
    double ResidentGrowth = 0;
    double HeapGrowth = 0;
};

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BytesInMegabyte;
}

void AwaitScene(Drive::Driver& player) {
    Drive::RunScript(player, "until loading == true\n until loading == false\n wait 0.5");
}

void Visit(Drive::Driver& player, int level) {
    AppController::Instance().LoadLevel(level);
    AwaitScene(player);
    Drive::RunScript(player, "click Start\n wait 1");
}

void ReturnToMenu(Drive::Driver& player) {
    AppController::Instance().LoadMainMenu();
    AwaitScene(player);
    // "Don't ask again", if the game has asked for a rating.
    player.Click("Button2");
}

Footprint PlayLongSession() {
    constexpr int Levels = AppController::MAXIMUM_AVAILABLE_LEVELS;
    WindowedGame game;
    Drive::Driver& player = game.Player;
    bool isShown = true;
    int picturesDue = 0;
    double peak = 0;
    Resources::Released().Add([&picturesDue] { picturesDue = PicturesBetweenScenes; });
    player.Frame = [&] {
        RunDrawnFrame([&] {
            const bool isDue = isShown && Time::FrameCount() % FramesPerPicture == 0;
            if (picturesDue-- > 0 || isDue) game.Display.Present();
        });
        // The kernel's high-water mark misses a peak when pages go back without being unmapped.
        peak = std::max(peak, ReadStatus("VmRSS:"));
    };

    // Everything is loaded once before the count begins, each level with the shop on top of it.
    player.EnterLevel(Levels);
    GameManager::LoadLevel(LoadingHandlerGenerated::SCENE_INTRO);
    AwaitScene(player);
    player.Wait(25);
    for (int level = 1; level <= Levels; ++level) {
        isShown = level % LevelsPerRegion == 0;
        ReturnToMenu(player);
        Visit(player, level);
        BuyGUIController::Open();
        Drive::RunScript(player, "wait 1\n click Close\n wait 0.5");
    }
    // The last level has two backdrops, and is the only one whose pages are not all there at its start.
    isShown = true;
    ReturnToMenu(player);
    AppController::Instance().LoadLevel(Levels);
    AwaitScene(player);
    const Drive::Route route = RouteOf(Levels);
    route.Play(player, 0, route.Lines.size() - 1);
    Drive::RunScript(player, "until scene == Outro\n until loading == false\n wait 15");
    ReturnToMenu(player);

    // Both readings are taken in the same unseen level, after a first round has filled every cache.
    const auto playRound = [&](int shownLevel) {
        for (int level = 1; level <= Levels; ++level) {
            isShown = level == shownLevel;
            Visit(player, level);
        }
    };
    playRound(0);
    const double resident = ReadStatus("VmRSS:"), heap = HeapInUse();
    for (int round = 1; round <= Rounds; ++round) {
        playRound(round * LevelsPerRegion);
    }
    const double residentGrowth = ReadStatus("VmRSS:") - resident, heapGrowth = HeapInUse() - heap;

    // By now the caches are at their fullest.
    isShown = true;
    ReturnToMenu(player);
    return {std::max(peak, ReadStatus("VmHWM:")), residentGrowth, heapGrowth};
}

} // namespace

void MeasureMemory() {
    PrintHeading("Memory, through the intro, every level and the ending, in a window");
    const VirtualDisplay display;
    const Footprint footprint = Apart(PlayLongSession);
    PrintFigure("peak resident memory", footprint.Peak, "MB", Budget::AtMost(170));
    // The allocator and the renderer's caches make both wander a little either way.
    PrintFigure("its growth over 104 more level loads", footprint.ResidentGrowth, "MB", Budget::AtMost(1));
    PrintFigure("growth of the heap in use over those", footprint.HeapGrowth, "MB");
}

} // namespace Sylva::Bench
