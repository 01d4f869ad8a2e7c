#pragma once

#include "engine/ui/Button.h"
#include "framework/Zeph.h"

/// Wiring that is stored with an object, and so goes into its copies.
namespace Zeph::EngineExtension {

/// Has the button call a method that the component lists, without an argument or with the number.
/// Throws std::invalid_argument when it lists none of that name.
void SetButtonPersistentListener(Button& button, Component& methodParent, std::string_view method,
                                 std::optional<int> number = std::nullopt);

/// Only an editor knows the files behind GUIDs.
constexpr bool IsGUIDFileExists(std::string_view) {
    return false;
}

} // namespace Zeph::EngineExtension
