#include "engine/graphics/FrameCost.h"

#include "engine/graphics/DrawList.h"

namespace Engine {
namespace {

/// The area of the square from -1 to 1, which is the screen.
constexpr float ScreenArea = 4;

/// A triangle gains at most one corner from each side of the screen, or a few more through rounding.
struct Polygon {
    void Add(Vector2 corner) { Corners.at(Count++) = corner; }

    std::array<Vector2, 12> Corners;
    int Count = 0;
};

/// Cuts off what lies beyond 1 along a direction.
Polygon Cut(const Polygon& polygon, Vector2 direction) {
    Polygon kept;
    for (int i = 0; i < polygon.Count; ++i) {
        const Vector2 from = polygon.Corners[i], to = polygon.Corners[(i + 1) % polygon.Count];
        const float fromBeyond = glm::dot(from, direction) - 1, toBeyond = glm::dot(to, direction) - 1;
        if (fromBeyond <= 0) kept.Add(from);
        if (fromBeyond * toBeyond < 0) kept.Add(LerpUnclamped(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

/// The share of the screen that a triangle covers; negative when it runs anticlockwise.
float ShareOfScreen(Vector2 a, Vector2 b, Vector2 c) {
    Polygon polygon{{a, b, c}, 3};
    for (const Vector2& side : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)}) {
        if (std::max({glm::dot(a, side), glm::dot(b, side), glm::dot(c, side)}) > 1) polygon = Cut(polygon, side);
    }
    float doubleArea = 0;
    for (int i = 0; i < polygon.Count; ++i) {
        const Vector2 from = polygon.Corners[i], to = polygon.Corners[(i + 1) % polygon.Count];
        doubleArea += to.x * from.y - from.x * to.y;
    }
    return doubleArea / 2 / ScreenArea;
}

} // namespace

FrameCost FrameCost::Of(const DrawList& list) {
    FrameCost cost;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Mesh* const mesh = batch.Model ? batch.Model->Shape : nullptr;
        const bool oneSided = mesh && batch.Model->Look->Sides == Faces::Front;
        const Matrix4 toClip = list.ToClip(batch);
        const auto corner = [&](std::size_t i) {
            const Vector3 position = mesh ? mesh->Vertices[batch.Model->Triangles[i]]
                                          : list.Vertices()[list.Indices()[batch.FirstIndex + i]].Position;
            return toClip * Vector4(position, 1);
        };

        ++cost.DrawCalls;
        for (std::size_t i = 0; i < (mesh ? batch.Model->Triangles.size() : batch.IndexCount); i += 3) {
            ++cost.Triangles;
            const Vector4 a = corner(i), b = corner(i + 1), c = corner(i + 2);
            if (std::min({a.w, b.w, c.w}) <= 0) continue;
            const float share = ShareOfScreen(a / a.w, b / b.w, c / c.w);
            cost.Fill += oneSided ? std::max(share, 0.0f) : std::abs(share);
        }
    }
    return cost;
}

} // namespace Engine
