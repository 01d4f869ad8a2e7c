#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// A distant layer that slides past more slowly than the world and repeats without end. Zooming changes it the less,
/// the more it follows the camera.
class Parallax final : public Renderer {
public:
    static constexpr std::string_view TypeName = "Parallax";
    static void Describe(Fields<Parallax>& fields);

    Asset<Sprite> Picture;
    /// For each axis: 0 stays with the world, 1 with the camera, and below 0 is in front of the world.
    Vector2 Follow{0.5f, 0.8f};
    /// Where the pivot lies from the middle of the view while the camera is at the object.
    Vector2 Offset{0, 0};
    /// The most that it slides up or down as the camera falls and climbs.
    float MaxShift = 2;
    /// From one copy to the next: 0 for the picture's width, below 0 for a single copy.
    float Period = 0;
    /// Sideways, in units a second.
    float Drift = 0;
    /// Fills the view below the picture; transparent for nothing.
    Color Below{0, 0, 0, 0};

private:
    void OnDisable() override;
    Extent Refresh() override { return Extent::Everywhere(); }
    void Draw(DrawList& list, const View& view) override;
    void AddCover(Cover& cover, const View& view, int order) override;

    /// Where one copy lies in the world; the others lie a whole number of periods from it.
    Rect Place(const View& view) const;
    template <class Visit>
    void ForEachCopy(const View& view, Visit visit) const;
};

/// Covers the whole of an orthographic view, whatever its shape, zoom and roll.
class Sky final : public Renderer {
public:
    static constexpr std::string_view TypeName = "Sky";
    static void Describe(Fields<Sky>& fields);

    Sky() { Blend = Blending::Opaque; }

    /// Keeps its shape and is cropped about its pivot.
    Asset<Sprite> Picture;
    /// Evenly spaced from top to bottom, for a sky without a picture; half the cost.
    std::vector<Color> Gradient;

private:
    void OnDisable() override;
    Extent Refresh() override { return Extent::Everywhere(); }
    void Draw(DrawList& list, const View& view) override;
};

} // namespace Engine
