#pragma once

#include "engine/platform/Screen.h"
#include "game/Sylva.h"

#include <string>

namespace Sylva::Drive {

struct Options {
    /// Takes one option of the command line, such as "--level" and "3". Throws std::invalid_argument for a bad one.
    void Read(std::string_view name, std::string_view value);

    /// Empty for a fresh temporary folder, which goes with the driver.
    std::string DataFolder;
    /// The level to enter, as a player who has finished those before it; 0 to stay on the logo.
    int Level = 0;
    /// A level file, as JSON or as level text, to play in the place of that level's.
    std::string MapFile;
    double FramesPerSecond = 60;
    std::uint64_t Seed = 1;
    /// The longest random delay before a press, a release or a tap, in seconds.
    float Jitter = 0;
    int Width = Screen::DefaultWidth;
    int Height = Screen::DefaultHeight;
};

} // namespace Sylva::Drive
