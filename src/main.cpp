#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "framework/services/desktop/DesktopServices.h"
#include "game/Sylva.h"
#include "game/app/RTInvoker.h"

#include <random>

int main() {
    using namespace Sylva;

    const bool hasEndedWell = Guarded([] {
        Window window("Sylva");
        const SystemClock clock;
        Application::Start(clock, std::random_device()());
        Audio::OpenSpeakers();
        UseDesktopServices(Addresses::Open);
        RTInvoker::Boot();
        window.Run();
        Application::Shutdown();
    });
    // A failed start must not exit under the thread that is still opening the speakers.
    Guarded(Audio::Shutdown);
    return hasEndedWell ? 0 : 1;
}
