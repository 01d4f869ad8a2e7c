#include "bench/game/Figures.h"
#include "bench/game/Processes.h"
#include "bench/game/Sections.h"
#include "bench/game/WindowedGame.h"
#include "drive/Script.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/runtime/routines/GameManager.h"
#include "game/app/AppController.h"
#include "game/screens/BuyGUIController.h"
#include "game/tables/LoadingHandlerGenerated.h"

#include <fstream>
#include <malloc.h>

namespace Sylva::Bench {
namespace {

constexpr int Loads = 100;
/// Drawing now and then is enough to bring in every page that a scene shows.
constexpr int FramesPerPicture = 20;
/// Uploading the pages takes most of a load's time.
constexpr int LoadsPerShownLoad = 5;

/// Megabytes.
struct Footprint {
    double Peak = 0;
    double ResidentGrowth = 0;
    double HeapGrowth = 0;
};

double ReadStatus(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024 / BytesInMegabyte;
    }
    throw std::runtime_error("The process has no status.");
}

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
}

Footprint PlayLongSession() {
    constexpr int Levels = AppController::MAXIMUM_AVAILABLE_LEVELS;
    WindowedGame game;
    Drive::Driver& player = game.Player;
    bool isShown = true;
    player.Frame = [&] {
        RunDrawnFrame([&] {
            // The old scene's pages go while the cover is alone on the screen.
            const bool isCovered = Scenes::Active().BuildIndex() == LoadingHandlerGenerated::SCENE_LOADING;
            if (isShown && (isCovered || Time::FrameCount() % FramesPerPicture == 0)) game.Display.Present();
        });
    };

    // Everything is seen once before the count begins, each level with the shop's large page on top of its own.
    player.EnterLevel(Levels);
    GameManager::LoadLevel(LoadingHandlerGenerated::SCENE_INTRO);
    AwaitScene(player);
    player.Wait(25);
    for (int level = 1; level <= Levels; ++level) {
        ReturnToMenu(player);
        Visit(player, level);
        BuyGUIController::Open();
        Drive::RunScript(player, "wait 1\n click Close\n wait 0.5");
    }
    // The last level has two backdrops, and is the only one whose pages are not all there at its start.
    ReturnToMenu(player);
    AppController::Instance().LoadLevel(Levels);
    AwaitScene(player);
    const Drive::Route route = RouteOf(Levels);
    route.Play(player, 0, route.Lines.size() - 1);
    Drive::RunScript(player, "until scene == Outro\n until loading == false\n wait 15");
    ReturnToMenu(player);
    Visit(player, Levels);
    ReturnToMenu(player);

    const double resident = ReadStatus("VmRSS:"), heap = HeapInUse();
    for (int load = 0; load < Loads; ++load) {
        isShown = load % LoadsPerShownLoad == 0;
        Visit(player, load % Levels + 1);
    }
    isShown = true;
    ReturnToMenu(player);
    return {ReadStatus("VmHWM:"), ReadStatus("VmRSS:") - resident, HeapInUse() - heap};
}

} // namespace

void MeasureMemory() {
    PrintHeading("Memory, through the intro, every level and the ending, in a window");
    const VirtualDisplay display;
    const Footprint footprint = Apart(PlayLongSession);
    PrintFigure("peak resident memory", footprint.Peak, "MB", Budget::AtMost(170));
    // The allocator and the renderer's caches make both wander a little either way.
    PrintFigure("its growth over 100 more level loads", footprint.ResidentGrowth, "MB", Budget::AtMost(1));
    PrintFigure("growth of the heap in use over those", footprint.HeapGrowth, "MB");
}

} // namespace Sylva::Bench
