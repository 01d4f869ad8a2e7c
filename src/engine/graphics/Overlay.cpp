/*
 * Runs the registered painters over a frame and turns their triangles and quads into screen-space
 * entries of the draw list, under the clip rectangle that is set at the time of each call.
 */
#include "engine/graphics/Overlay.h"

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"

namespace Engine {
namespace {

struct Painting {
    std::vector<Overlay::Painter> Painters;
};

std::vector<Overlay::Painter>& Painters() {
    return Lasting<Painting>().Painters;
}

} // namespace

void Overlay::AddPainter(Painter painter) {
    if (std::ranges::count(Painters(), painter) == 0) Painters().push_back(painter);
}

void Overlay::Paint(DrawList& list) {
    for (const Painter painter : Painters()) {
        // Each painter gets a fresh overlay, so a clip set by one does not carry over to the next.
        Overlay overlay(list);
        Guarded([&] { painter(overlay); });
    }
}

void Overlay::DrawTriangles(const Texture* texture, std::span<const OverlayVertex> corners) {
    list.Use({.Picture = texture, .OnScreen = true, .Clip = clip}, false);
    const auto add = [&](const OverlayVertex& corner) {
        return list.AddVertex({corner.Position, 0}, corner.Uv, ToColor(corner.Tint));
    };
    // Leftover corners are ignored: 7 make two triangles.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        list.AddTriangle(add(corners[i]), add(corners[i + 1]), add(corners[i + 2]));
    }
}

void Overlay::DrawQuads(const Texture* texture, std::span<const SpriteQuad> quads, const Matrix4& toScreen, Color tint,
                        bool additive) {
    list.Use({.Picture = texture, .OnScreen = true, .Clip = clip}, additive);
    // Columns 0 and 1 are the axes of the quads' plane and column 3 is its origin; depth is
    // dropped.
    const auto flat = [&](int column) { return Vector3(Vector2(toScreen[column]), 0); };
    list.AddQuads(quads, {flat(3), flat(0), flat(1)}, tint);
}

} // namespace Engine
