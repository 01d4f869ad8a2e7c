#pragma once

namespace Engine {

class DrawList;

/// What a frame asks of the graphics device.
struct FrameCost {
    static FrameCost Of(const DrawList& list);

    int DrawCalls = 0;
    int Triangles = 0;
    /// How many times over the screen is painted.
    float Fill = 0;
};

} // namespace Engine
