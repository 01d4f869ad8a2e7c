#pragma once

#include "engine/ui/PressableControls.h"
#include "game/Sylva.h"

#include <variant>

/// What a script may ask about the running game. Asking changes nothing.
namespace Sylva::Drive {

using Names = std::vector<std::string>;
using FieldValue = std::variant<bool, double, std::string, Names>;

/// The class names of the screens that are open.
Names OpenScreens();

/// Throws std::invalid_argument for an unknown name. Outside a level the heroine's fields are 0 and false.
FieldValue ReadField(std::string_view name);

/// All fields as one line of JSON, with the controls' places in pixels from the top left.
std::string DescribeState();

/// Turns pixels from the top left into pixels from the bottom left, and back.
Vector2 FlipY(Vector2 position);

} // namespace Sylva::Drive
