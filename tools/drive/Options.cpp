/*
 * Applies one option at a time to the settings, so a later option overrides an earlier one of the
 * same name. Numbers are checked against their range before they are cast to a narrower type.
 */
#include "drive/Options.h"

#include "drive/Script.h"
#include "engine/base/Format.h"
#include "game/app/AppController.h"

namespace Sylva::Drive {
namespace {

constexpr double MostFramesPerSecond = 1000;
// Lies below 2 to the power of 53, up to which a double holds every whole number exactly, so the
// seed loses nothing in ParseNumber.
constexpr double LargestSeed = 1e15;
constexpr double LongestJitter = 10;
constexpr double LargestSide = 8192;

double NumberWithin(std::string_view word, double min, double max) {
    const double number = ParseNumber(word);
    if (number < min || number > max) {
        throw std::invalid_argument(Format("{0} is not within {1} to {2}", word, min, max));
    }
    return number;
}

} // namespace

void Options::Read(std::string_view name, std::string_view value) {
    if (name == "--data") {
        DataFolder = value;
    } else if (name == "--level") {
        // The cast drops a fraction, so 2.9 means level 2.
        Level = static_cast<int>(NumberWithin(value, 1, AppController::MAXIMUM_AVAILABLE_LEVELS));
    } else if (name == "--map") {
        MapFile = value;
        // A map alone is played as level 1. A level given before it is kept, and one given after
        // it replaces the 1.
        Level = std::max(Level, 1);
    } else if (name == "--fps") {
        FramesPerSecond = NumberWithin(value, 1, MostFramesPerSecond);
    } else if (name == "--seed") {
        Seed = static_cast<std::uint64_t>(NumberWithin(value, 0, LargestSeed));
    } else if (name == "--jitter") {
        Jitter = static_cast<float>(NumberWithin(value, 0, LongestJitter));
    } else if (const std::size_t cross = value.find('x'); name == "--size" && cross != value.npos) {
        // For "1280x720" the cross is at index 4, which leaves 1280 before it and 720 after it.
        Width = static_cast<int>(NumberWithin(value.substr(0, cross), 1, LargestSide));
        Height = static_cast<int>(NumberWithin(value.substr(cross + 1), 1, LargestSide));
    } else {
        throw std::invalid_argument(Format("\"{0} {1}\" is no option", name, value));
    }
}

} // namespace Sylva::Drive
