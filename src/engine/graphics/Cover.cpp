/*
 * Finds what blocks of higher orders leave open of the view. Once the frame's blocks are added,
 * OpenAt cuts the view into columns, asks HiddenUpTo how high each is covered from the bottom, and
 * joins neighbours of equal height into one rectangle.
 */
#include "engine/graphics/Cover.h"

#include "engine/graphics/View.h"

#include <utility>

namespace Engine {
namespace {

constexpr int Columns = 48;
constexpr std::size_t ExpectedBlocks = 256;
/// In world units. Smaller things hide too little to be worth the search.
constexpr float SmallestSide = 0.5f;
/// Blocks this close count as touching, and what lies behind reaches this far under them.
constexpr float Tolerance = 0.002f;

} // namespace

Cover::Cover() {
    blocks.reserve(ExpectedBlocks);
    open.reserve(Columns);
}

void Cover::Add(Vector2 corner, Vector2 opposite, int order) {
    const Vector2 min = glm::min(corner, opposite), max = glm::max(corner, opposite);
    if (max.x - min.x >= SmallestSide && max.y - min.y >= SmallestSide) blocks.push_back({min, max, order});
}

std::span<const Rect> Cover::OpenAt(int order, const View& view) {
    const Vector2 min = Vector2(view.Position) - view.Reach, max = Vector2(view.Position) + view.Reach;
    const auto edge = [&](int column) { return Lerp(min.x, max.x, static_cast<float>(column) / Columns); };

    open.clear();
    for (int column = 0; column < Columns; ++column) {
        const float left = edge(column), right = edge(column + 1);
        const float floor = HiddenUpTo(left, right, min.y, order) - Tolerance;
        // A column with the same floor as the last one only widens its rectangle.
        if (open.empty() || open.back().y != floor) open.push_back({left, floor, 0, max.y - floor});
        open.back().width = right - open.back().x;
    }
    return open;
}

float Cover::HiddenUpTo(float left, float right, float bottom, int order) const {
    float height = bottom;
    // Blocks are not sorted by height, so the passes repeat until none rises. From 0, a block from
    // 2 to 4 listed before one from 0 to 2 takes two passes to reach 4, and a third to see no
    // change.
    for (bool hasRisen = true; std::exchange(hasRisen, false);) {
        for (const Block& block : blocks) {
            const bool spans = block.Order > order && block.Min.x <= left && block.Max.x >= right;
            if (!spans || block.Min.y > height + Tolerance || block.Max.y <= height) continue;
            height = block.Max.y;
            hasRisen = true;
        }
    }
    return height;
}

} // namespace Engine
