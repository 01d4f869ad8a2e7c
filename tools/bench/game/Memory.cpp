#include "bench/game/Figures.h"
#include "bench/game/Processes.h"
#include "bench/game/Sections.h"
#include "bench/game/WindowedGame.h"
#include "drive/Script.h"
#include "engine/base/Time.h"
#include "game/app/AppController.h"
#include "game/screens/BuyGUIController.h"

#include <fstream>
#include <malloc.h>

namespace Sylva::Bench {
namespace {

constexpr int Loads = 100;
/// Drawing now and then is enough to bring in every page that a scene shows.
constexpr int FramesPerPicture = 20;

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
    constexpr int Levels = 22;
    WindowedGame game;
    Drive::Driver& player = game.Player;
    player.AfterFrame = [&game] {
        if (Time::FrameCount() % FramesPerPicture == 0) game.Display.Present();
    };

    // Everything is seen once before the count begins, each level with the shop's large page on top of its own.
    Drive::RunScript(player, "until scene == Intro\n until scene == GameScene\n until loading == false");
    for (int level = 1; level <= Levels; ++level) {
        ReturnToMenu(player);
        Visit(player, level);
        BuyGUIController::Open();
        Drive::RunScript(player, "wait 1\n click Back\n wait 0.5");
    }
    AppController::Instance().LoadOutro();
    AwaitScene(player);
    ReturnToMenu(player);

    const double resident = ReadStatus("VmRSS:"), heap = HeapInUse();
    for (int load = 0; load < Loads; ++load) {
        Visit(player, load % Levels + 1);
    }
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
