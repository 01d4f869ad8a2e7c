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

void Parallax::Draw(DrawList& list, const View& view) {
    if (!Picture) return;

    // From here on, lengths are the layer's own, from the middle of the view.
    const float zoom = Lerp(1, view.HalfHeight / UnzoomedHalfHeight, Follow.x < 0 ? 1 : Follow.x);
    const Vector3 position = GetTransform().Position();
    const Sheet sheet{{Vector2(view.Position), position.z}, {zoom, 0, 0}, {0, zoom, 0}};
    const Vector2 reach = view.Reach * Overscan / zoom;

    Vector2 shift = Vector2(position - view.Position) * (1.0f - Follow);
    shift.x += Drift * Time::GameTime();
    // It eases into its limit, so that it does not stop with a jolt.
    shift.y = MaxShift > 0 ? MaxShift * std::tanh(shift.y / MaxShift) : 0;

    const Vector2 size = Picture->WorldSize() * glm::abs(Vector2(GetTransform().WorldScale()));
    const Vector2 min = Offset + shift - Picture->Pivot * size;
    const float period = Period > 0 ? Period : size.x;
    const int first = Period < 0 ? 0 : CeilToInt((-reach.x - min.x - size.x) / period);
    const int last = Period < 0 ? 0 : FloorToInt((reach.x - min.x) / period);
    if (!(size.x > 0)) return;

    const Color tint = Begin(list, Picture->Page.get());
    for (int copy = first; copy <= last; ++copy) {
        const float left = min.x + static_cast<float>(copy) * period;
        list.AddSprite(*Picture, {left, min.y}, {left + size.x, min.y + size.y}, sheet, tint);
    }

    if (Below.a > 0 && min.y > -reach.y) {
        const SpriteQuad fill{-reach, {reach.x, min.y}};
        list.Use({.Opaque = Below.a * tint.a >= 1}, false);
        list.AddQuads({&fill, 1}, sheet, Below * tint);
    }
}

void Sky::Describe(Fields<Sky>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &Sky::Picture);
    fields.Add("gradient", &Sky::Gradient);
}

void Sky::Draw(DrawList& list, const View& view) {
    const Sheet sheet{view.Position + view.Forward * view.Distance, view.Right, view.Up};
    const Vector2 reach = view.Reach * Overscan;

    if (Picture) {
        const Vector2 scale = reach * 2.0f / Picture->Size;
        const Vector2 size = Picture->Size * std::max(scale.x, scale.y);
        const Vector2 min = -reach - (size - reach * 2.0f) * Picture->Pivot;
        return list.AddSprite(*Picture, min, min + size, sheet, Begin(list, Picture->Page.get()));
    }

    const Color tint = Begin(list, nullptr);
    const int bands = std::max(static_cast<int>(Gradient.size()) - 1, 1);
    for (int row = 0; row <= bands; ++row) {
        const float down = static_cast<float>(row) / static_cast<float>(bands);
        const Color color = SampleCurve(Gradient, down, Color::White()) * tint;
        const float y = Lerp(reach.y, -reach.y, down);
        const std::uint32_t left = list.AddVertex(sheet.At({-reach.x, y}), {}, color);
        const std::uint32_t right = list.AddVertex(sheet.At({reach.x, y}), {}, color);
        if (row > 0) list.AddQuad(left - 2, right - 2, right, left);
    }
}

} // namespace Engine
