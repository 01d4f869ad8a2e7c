#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace Engine {

struct View;

/// The parts of the world that solid things hide in this frame. The ground and the nearer hills cover much of every
/// layer of a backdrop, and a software renderer gains a third of its time by leaving that out.
class Cover {
public:
    Cover();

    void Clear() { blocks.clear(); }
    /// An upright rectangle between two opposite corners, drawn at that order.
    void Add(Vector2 corner, Vector2 opposite, int order);

    /// The view, less what higher orders hide from its bottom edge up, as rectangles side by side. Good until the next
    /// call.
    std::span<const Rect> OpenAt(int order, const View& view);

private:
    struct Block {
        Vector2 Min, Max;
        int Order;
    };

    float HiddenUpTo(float left, float right, float bottom, int order) const;

    std::vector<Block> blocks;
    std::vector<Rect> open;
};

} // namespace Engine
