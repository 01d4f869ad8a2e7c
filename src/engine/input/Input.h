#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <span>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels from the bottom left.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    Vector2 DeltaPosition;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// Letters and digits have the codes of their lower-case characters.
enum class KeyCode { None = 0, Return = 13, Escape = 27, Space = 32, Right = 0x4000004F, Left, Down, Up };

/// What the player does, as it stood at the start of the frame.
namespace Input {

/// In the order they began. A touch begins and ends in different frames.
std::span<const Touch> Touches();
bool WasKeyPressed(KeyCode key);
/// Whether the finger with the id 0 came down in this frame.
bool WasPrimaryPressed();

/// While this has a handler, keys go to it and not to the game.
Event<KeyCode>& KeyGrab();

// For whatever stands in for the player. A source is any number that tells its fingers apart.

void Press(std::int64_t source, Vector2 position);
void Move(std::int64_t source, Vector2 position);
void Release(std::int64_t source);
void CancelTouches();
void PressKey(KeyCode key);

/// Where the space bar touches the screen: right of the middle, away from all ordinary controls.
Vector2 SpaceBarPosition();

/// For the frame loop.
void TakeSnapshot();

} // namespace Input
} // namespace Engine
