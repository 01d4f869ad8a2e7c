#pragma once

#include "engine/base/Recycler.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// A band along a path, facing the camera. Its lists are curves from the start to the end with evenly spaced values.
class RibbonRenderer : public Renderer {
public:
    static constexpr std::string_view TypeName = "RibbonRenderer";
    static void Describe(Fields<RibbonRenderer>& fields);

    /// Stretched along the band, its left edge at the start. Without one the band is plain, with smooth edges.
    Asset<Sprite> Picture;
    std::vector<float> Widths{0.1f};
    std::vector<Color> Colors;

protected:
    struct Knot {
        Vector3 Position;
        /// From 0 at the start to 1 at the end.
        float Along;
    };

    /// Adds the path in the world.
    virtual void Trace(std::vector<Knot>& path) = 0;
    Extent Refresh() override;

private:
    void Draw(DrawList& list, const View& view) override;
    std::span<const Knot> Path();
};

/// A band through given points of its object's space.
class LineRenderer final : public RibbonRenderer {
public:
    static constexpr std::string_view TypeName = "LineRenderer";
    static void Describe(Fields<LineRenderer>& fields);

    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const { return points.at(index); }
    void SetPosition(int index, Vector3 position);

private:
    void Trace(std::vector<Knot>& path) override;

    std::vector<Vector3> points;
};

/// A band along the way that its object has just come. It starts at the object.
class TrailRenderer final : public RibbonRenderer {
public:
    static constexpr std::string_view TypeName = "TrailRenderer";
    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { marks.clear(); }

    /// How long a point of the trail lasts, in seconds of game time.
    float Lifetime = 0.5f;
    /// Carries the trail along, in units a second, so that it streams even from a standing object.
    Vector2 Wind{0, 0};
    /// The height and the waves a second of a ripple that grows towards the end.
    Vector2 Wave{0, 0};

private:
    struct Mark {
        Vector3 Position;
        float Time;
    };

    Extent Refresh() override;
    void Trace(std::vector<Knot>& path) override;
    void OnDisable() override;

    /// The oldest first.
    RecycledVector<Mark> marks;
};

} // namespace Engine
