#pragma once

#include "engine/base/Math.h"

/// The picture that the player sees, in pixels. It has a size with or without a window.
namespace Engine::Screen {

inline constexpr int DefaultWidth = 1366;
inline constexpr int DefaultHeight = 768;

int Width();
int Height();
Vector2 Size();
void SetSize(int width, int height);

/// Frames a second that the display shows.
int RefreshRate();
void SetRefreshRate(int rate);

/// Whether the display is kept from going to sleep.
bool KeepsAwake();
void SetKeepsAwake(bool keepsAwake);

} // namespace Engine::Screen
