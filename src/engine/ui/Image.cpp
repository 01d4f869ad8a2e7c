/*
 * Turns a sprite, or a plain rectangle when there is none, into quads for the overlay. Draw works
 * out the area in the object's space, AddSpriteQuads fits the sprite into it, and Crop trims the
 * result to the fill shares. A matrix then carries the quads to the screen. The list of quads is
 * shared between images, so each draw clears and refills it.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/Overlay.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr float DefaultReferencePixelsPerUnit = 100;

/// Kept from one picture to the next, so that drawing allocates nothing.
struct Scratch {
    std::vector<SpriteQuad> Quads;
};

/// Cuts off what lies right of the limit or above it.
void Crop(std::vector<SpriteQuad>& quads, Vector2 limit) {
    std::erase_if(quads, [limit](const SpriteQuad& quad) { return quad.Min.x >= limit.x || quad.Min.y >= limit.y; });
    for (SpriteQuad& quad : quads) {
        for (const int axis : {0, 1}) {
            // For a quad from 0 to 10 and a limit of 4, kept is 0.4: Max becomes 4 and UvMax moves
            // to 0.4 of its span, so the picture is cut and not squeezed.
            const float kept = InverseLerp(quad.Min[axis], quad.Max[axis], limit[axis]);
            quad.Max[axis] = Lerp(quad.Min[axis], quad.Max[axis], kept);
            quad.UvMax[axis] = Lerp(quad.UvMin[axis], quad.UvMax[axis], kept);
        }
    }
}

} // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::Picture);
    fields.Add("mode", &Image::Mode);
    fields.Add("preserveAspect", &Image::PreserveAspect);
    fields.Add("fill", &Image::Fill);
    fields.Add("keepsBorders", &Image::KeepsBorders);
    fields.Add("additive", &Image::Additive);
}

void Image::SetNativeSize() {
    if (!Picture) return;
    const Canvas* const canvas = Canvas::Above(GetTransform());
    const Vector2 size =
        Picture->WorldSize() * (canvas ? canvas->ReferencePixelsPerUnit : DefaultReferencePixelsPerUnit);
    for (const int axis : {0, 1}) {
        GetRectTransform().SetSize(axis, size[axis]);
    }
}

void Image::Awake() {
    if (!GetComponent<RectTransform>()) SetNativeSize();
}

void Image::Draw(Overlay& overlay, const Canvas& canvas, Color finalColor) {
    const Rect local = GetRectTransform().LocalRect();
    // Moves the object's scale from the matrix into the area. At scale 2 a rectangle 100 wide is
    // laid out 200 wide, and toScreen divides the 2 out again, so the borders are not stretched.
    const Vector2 scale = KeepsBorders ? glm::abs(Vector2(GetTransform().LocalScale())) : Vector2(1);
    const Rect area = Rect::FromCorners(local.Min() * scale, local.Max() * scale);
    // With KeepsBorders, a scale of 0 also ends here, before toScreen would divide by it.
    if (area.width <= 0 || area.height <= 0) return;

    auto& quads = Lasting<Scratch>().Quads;
    quads.clear();
    if (Picture) {
        AddSpriteQuads(quads, area, canvas);
    } else {
        quads.push_back({area.Min(), area.Max(), {0, 0}, {1, 1}});
    }
    // Measured on the whole area even with PreserveAspect, because AddSpriteQuads shrinks only its
    // own copy.
    if (Fill != Vector2(1)) Crop(quads, area.Min() + area.Size() * Fill);

    const Matrix4 toScreen = glm::scale(canvas.ToScreen(GetTransform().LocalToWorld()), Vector3(1.0f / scale, 1));
    overlay.DrawQuads(Picture ? Picture->Page.get() : nullptr, quads, toScreen, finalColor, Additive);
}

void Image::AddSpriteQuads(std::vector<SpriteQuad>& quads, Rect area, const Canvas& canvas) {
    const Sprite& sprite = *Picture;
    if (PreserveAspect) {
        const Vector2 size = sprite.Size * std::min(area.width / sprite.Size.x, area.height / sprite.Size.y);
        area = Rect::FromCorners(area.Center() - size / 2.0f, area.Center() + size / 2.0f);
    }
    // One factor serves both axes. Borders of 20 and 20 texels in an area 30 wide allow at most
    // 0.75. Without borders the division gives infinity, which std::min passes over.
    const float unitsPerTexel =
        std::min({canvas.ReferencePixelsPerUnit / sprite.PixelsPerUnit,
                  area.width / (sprite.Border.x + sprite.Border.z), area.height / (sprite.Border.y + sprite.Border.w)});
    sprite.Fill(quads, Mode, area.Min(), area.Max(), unitsPerTexel);
}

} // namespace Engine
