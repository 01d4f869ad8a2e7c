#pragma once

#include "engine/graphics/Sprite.h"

#include <optional>

namespace Engine {

class DrawList;

/// A corner of a triangle on the screen: pixels from the bottom left, and a colour that is not premultiplied.
struct OverlayVertex {
    Vector2 Position;
    Vector2 Uv;
    Color32 Tint;
};

/// Takes what is drawn over the cameras' pictures, back to front. Calls in a row with one texture and one clip
/// rectangle share a draw call. A null texture is plain white.
class Overlay {
public:
    using Painter = void (*)(Overlay& overlay);

    /// Adds a function that is called, in the order added, whenever a frame is really drawn. Adding it again does
    /// nothing.
    static void AddPainter(Painter painter);

    /// Runs the painters.
    static void Paint(DrawList& list);

    /// Confines what follows to a rectangle of pixels, or to nothing.
    void SetClip(std::optional<Rect> value) { clip = value; }
    /// Three corners a triangle.
    void DrawTriangles(const Texture* texture, std::span<const OverlayVertex> corners);
    /// Quads of one colour, as `Sprite::Fill` makes them or one for each glyph.
    void DrawQuads(const Texture* texture, std::span<const SpriteQuad> quads, const Matrix4& toScreen, Color tint,
                   bool additive = false);

private:
    explicit Overlay(DrawList& list) : list(list) {}

    DrawList& list;
    std::optional<Rect> clip;
};

} // namespace Engine
