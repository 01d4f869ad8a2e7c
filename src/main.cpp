/*
 * Starts the engine, window and services in order, runs the game until the window's loop ends, and
 * turns the outcome into an exit code.
 */
#include "engine/Application.h"
#include "engine/assets/Inventory.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Window.h"
#include "framework/services/desktop/DesktopServices.h"
#include "game/Sylva.h"
#include "game/app/RTInvoker.h"

#include <random>

namespace {

void ShowIcon(Engine::Window& window) {
    // The icon is optional: if the file is missing or does not decode, the window keeps its
    // default.
    const auto file = Engine::Resources::ReadBytes("Textures/title/icon.png");
    if (const auto icon = file ? Engine::Texture::Decode(*file) : nullptr) window.SetIcon(*icon);
}

} // namespace

int main() {
    using namespace Sylva;

    const bool hasEndedWell = Guarded([] {
        Inventory::RequireComplete();
        Window window("Sylva");
        // Declared before Start and in the same scope as Shutdown, so the clock outlives the
        // running application.
        const SystemClock clock;
        Application::Start(clock, std::random_device()());
        ShowIcon(window);
        Audio::OpenSpeakers();
        UseDesktopServices(Addresses::Open);
        RTInvoker::Boot();
        window.Run();
        Application::Shutdown();
    });
    // A failed start must not exit under the thread that is still opening the speakers.
    Guarded(Audio::Shutdown);
    // Only the first block decides the exit code; trouble while closing the audio does not change
    // it.
    return hasEndedWell ? 0 : 1;
}
