#pragma once

#include "engine/input/Input.h"
#include "framework/Zeph.h"

/// The engine's input, with room for a simulated click.
namespace Zeph::ZephInput {

/// 1 while a simulated tap is due or under way.
int touchCount();
/// The simulated touch in its two frames; otherwise the engine's, or an empty one past their count.
Touch GetTouch(int index);
/// The mouse is the first finger, and has no other button.
bool GetMouseButtonDown(int index);
bool mousePresent();

/// The next question up to the next frame is answered with a press.
void SimulateMouseButtonDown();
/// A tap on a random pixel: down in the next frame, up in the one after.
void SimulateTouchClick();

} // namespace Zeph::ZephInput
