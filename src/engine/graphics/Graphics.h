#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Engine {

class DrawList;

/// A picture of the screen, its top row first.
struct Screenshot {
    Color32 At(int x, int y) const { return Pixels.at(y * Width + x); }
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;
};

namespace Graphics {

/// Works out what the camera sees and tells the visibility listeners. Runs every frame, and needs no device.
void Update();
/// Draws the frame into the window whose OpenGL ES 3 context is current.
void Draw();
/// Draws the frame into memory. Without a window, the first call makes a context of its own, or throws.
Screenshot Capture();
/// Gives up what the device holds; call it before the window's context goes.
void Shutdown();

/// Gathers the frame's triangles as `Draw` does, and leaves them undrawn.
const DrawList& Prepare();

} // namespace Graphics

void RegisterGraphicsComponents();

} // namespace Engine
