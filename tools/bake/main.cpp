// The half of the bake that needs the game's own types. It runs after bake.py, and writes into the assets beside it.

#include "BakeData.h"
#include "BakeLevels.h"
#include "CheckObjects.h"

#include "engine/assets/Inventory.h"
#include "engine/base/Log.h"
#include "framework/content/audio/AudioManager.h"
#include "game/GameComponents.h"
#include "game/Sylva.h"

int main(int argc, char** argv) {
    using namespace Sylva;
    if (argc != 2) {
        Log::Error("usage: sylva-bake SOURCE_FOLDER");
        return 2;
    }

    RegisterGameComponents();
    // Loading the table of sounds opens every clip that it names.
    Guarded(AudioManager::Instance);
    BakeData(std::string(argv[1]) + "/data");
    CheckObjects();
    Guarded([&] { BakeLevels(std::string(argv[1]) + "/levels"); });
    Guarded(Inventory::Write);
    return Log::ErrorCount() == 0 ? 0 : 1;
}
