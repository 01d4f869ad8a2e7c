/*
 * Draws backdrops that are laid out anew for each view. For a Parallax, Place works out one copy's
 * rectangle from the camera, the zoom and the game time, and ForEachCopy repeats it across the
 * view. AddCover and Draw both go through ForEachCopy, so what is reported as covered lies where
 * the picture is drawn. Sky stretches a picture or bands of colour over the whole view.
 */
#include "engine/graphics/Parallax.h"

#include "engine/base/Time.h"
#include "engine/graphics/Curve.h"
#include "engine/graphics/DrawList.h"

namespace Engine {
namespace {

/// Half the height of the view in which a layer has its own size.
constexpr float UnzoomedHalfHeight = 5;
/// Keeps rounding from leaving a line of pixels uncovered at the edge of the screen.
constexpr float Overscan = 1.002f;

float ZoomOf(const Parallax& layer, const View& view) {
    // With a half height of 10 and Follow.x of 0.5 this is 1.5: the layer grows by half while the
    // view doubles. Below 0 counts as 1, which keeps the size on the screen constant.
    return Lerp(1, view.HalfHeight / UnzoomedHalfHeight, layer.Follow.x < 0 ? 1 : layer.Follow.x);
}

} // namespace

void Parallax::Describe(Fields<Parallax>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &Parallax::Picture);
    fields.Add("follow", &Parallax::Follow);
    fields.Add("offset", &Parallax::Offset);
    fields.Add("maxShift", &Parallax::MaxShift);
    fields.Add("period", &Parallax::Period);
    fields.Add("drift", &Parallax::Drift);
    fields.Add("below", &Parallax::Below);
}

Rect Parallax::Place(const View& view) const {
    // A camera 10 to the right of the object with Follow.x of 0.5 gives a shift of -5; with 1
    // there is none.
    Vector2 shift = Vector2(GetTransform().Position() - view.Position) * (1.0f - Follow);
    shift.x += Drift * Time::GameTime();
    // It eases into its limit, so that it does not stop with a jolt.
    shift.y = MaxShift > 0 ? MaxShift * std::tanh(shift.y / MaxShift) : 0;

    const float zoom = ZoomOf(*this, view);
    const Vector2 size = Picture->WorldSize() * glm::abs(Vector2(GetTransform().WorldScale())) * zoom;
    // Offset and shift are zoomed together with the size, so the layer scales about the middle of
    // the view.
    const Vector2 min = Vector2(view.Position) + (Offset + shift) * zoom - Picture->Pivot * size;
    return {min.x, min.y, size.x, size.y};
}

template <class Visit>
void Parallax::ForEachCopy(const View& view, Visit visit) const {
    const Rect place = Place(view);
    // A picture without width must leave here too, since its width may serve as the period that is
    // divided by.
    if (Period < 0 || !(place.width > 0)) return visit(place);

    const float period = Period > 0 ? Period * ZoomOf(*this, view) : place.width;
    // Finds the leftmost copy that reaches into the view. With the view's left edge at -10, the
    // right edge of the copy at 3 and a period of 4, ceil(-13 / 4) = -3 moves that edge to -9.
    const int first = CeilToInt((view.Position.x - view.Reach.x - place.Max().x) / period);
    // Each starts from the end of the one before, so that rounding opens no crack between them.
    Rect copy = place;
    for (copy.x += static_cast<float>(first) * period; copy.x < view.Position.x + view.Reach.x; copy.x += period) {
        visit(copy);
    }
}

void Parallax::AddCover(Cover& cover, const View& view, int order) {
    if (!Picture) return;
    ForEachCopy(view, [&](Rect copy) {
        // Only the picture's Solid rectangle is added, carried from the picture's own units to the
        // copy's place in the world.
        const Sheet texels = Sheet().Fit(Picture->Size, copy);
        cover.Add(texels.At(Picture->Solid.Min()), texels.At(Picture->Solid.Max()), order);
    });
}

void Parallax::OnDisable() {
    Renderer::OnDisable();
    if (Picture) Picture->Page->Dismiss();
}

void Parallax::Draw(DrawList& list, const View& view) {
    if (!Picture) return;
    const float z = GetTransform().Position().z;
    const std::span<const Rect> open = list.GetCover().OpenAt(Order, view);
    const Color tint = Begin(list, Picture->Page.get());
    ForEachCopy(view, [&](Rect copy) { list.AddSpriteWithin(open, *Picture, copy, z, tint); });

    if (Below.a <= 0) return;
    // The rectangle's y is the picture's lower edge, so a window that begins at or above it needs
    // no fill.
    const float top = Place(view).y;
    list.Use({.Opaque = Below.a * tint.a >= 1}, false);
    for (const Rect& window : open) {
        const SpriteQuad fill{window.Min(), {window.Max().x, top}};
        if (window.y < top) list.AddQuads({&fill, 1}, {{0, 0, z}}, Below * tint);
    }
}

void Sky::Describe(Fields<Sky>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &Sky::Picture);
    fields.Add("gradient", &Sky::Gradient);
}

void Sky::OnDisable() {
    Renderer::OnDisable();
    if (Picture) Picture->Page->Dismiss();
}

void Sky::Draw(DrawList& list, const View& view) {
    const Vector3 middle = view.Position + view.Forward * view.Distance;
    const Vector2 reach = view.Reach * Overscan;

    if (Picture) {
        const Vector2 scale = reach * 2.0f / Picture->Size;
        // The larger scale fills both directions. A view of 20 by 10 and a picture of 4 by 4 give
        // 5 and 2.5, so the picture becomes 20 by 20.
        const Vector2 size = Picture->Size * std::max(scale.x, scale.y);
        // The pivot shares out the excess: of 10 too many in height, a pivot of 0.5 cuts 5 from
        // each end, and 0 cuts only the top.
        const Vector2 min = Vector2(middle) - reach - (size - reach * 2.0f) * Picture->Pivot;
        const Color tint = Begin(list, Picture->Page.get());
        return list.AddSpriteWithin(list.GetCover().OpenAt(Order, view), *Picture, Rect::FromCorners(min, min + size),
                                    middle.z, tint);
    }

    const Color tint = Begin(list, nullptr);
    // At least one band, so that `down` never divides by zero; three colours make two bands from
    // three rows.
    const int bands = std::max(static_cast<int>(Gradient.size()) - 1, 1);
    for (int row = 0; row <= bands; ++row) {
        const float down = static_cast<float>(row) / static_cast<float>(bands);
        const Color color = SampleCurve(Gradient, down, Color::White()) * tint;
        const float y = Lerp(reach.y, -reach.y, down);
        const std::uint32_t left = list.AddVertex(middle + Vector3(-reach.x, y, 0), {}, color);
        const std::uint32_t right = list.AddVertex(middle + Vector3(reach.x, y, 0), {}, color);
        // Each row adds exactly two vertices, so the row above lies two indices back. Nothing else
        // may be added to the list within this loop.
        if (row > 0) list.AddQuad(left - 2, right - 2, right, left);
    }
}

} // namespace Engine
