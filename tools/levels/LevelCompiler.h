#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Turns level text (docs/levels.md) into the level files that the game loads.
namespace Sylva::Levels {

/// Its message reads "FILE:LINE: what is wrong", a line for each fault.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Purpose {
    Game,
    /// A level for a test may be of any length, hold any number of things and start right beside a hazard.
    Fixture,
};

/// The JSON of the level's `MapData`. Throws LevelError if the text is malformed or the level breaks a rule.
std::string CompileLevel(std::string_view text, std::string_view fileName, int number, Purpose purpose);

} // namespace Sylva::Levels
