#pragma once

#include "drive/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Window.h"

namespace Sylva::Bench {

/// The game as the real program runs it, with a window and sound, but played by a driver.
struct WindowedGame {
    WindowedGame() { Audio::OpenSpeakers(); }

    Window Display{"Sylva"};
    Drive::Driver Player{{}};
};

} // namespace Sylva::Bench
