#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "game/Sylva.h"

namespace Sylva {

/// How the darkness treats a prop.
enum class PropPresence {
    Shaded,     ///< It becomes a silhouette.
    Shining,    ///< It keeps its colours.
    InDarkness, ///< It is part of the darkness, and goes with it.
};

constexpr auto EnumNames(PropPresence) {
    return std::to_array<std::string_view>({"Shaded", "Shining", "InDarkness"});
}

/// A picture that stands on the planet at the origin. It faces the camera, leans outwards as it nears the planet's
/// outline, and sinks behind the horizon.
class PlanetProp final : public Renderer {
public:
    static constexpr std::string_view TypeName = "PlanetProp";
    static void Describe(Fields<PlanetProp>& fields);

    Asset<Sprite> Picture;
    /// Moves the picture within its own plane.
    Vector2 Offset;
    /// Degrees a second.
    float Spin = 0;
    /// Degrees to either side.
    float Sway = 0;
    PropPresence Shows = PropPresence::Shaded;
    /// How deep in the darkness it stands, from 0 to 1.
    float Gloom = 0;

private:
    /// Where it stands in the world. The menu draws hundreds of props, and this spares each a walk up its transforms
    /// in every frame.
    struct Placement {
        Vector3 Position;
        /// Straight out of the planet.
        Vector3 Normal;
        float Scale = 1;
    };

    void Awake() override;
    void OnTransformChanged() override;
    Extent Refresh() override;
    Vector3 Anchor() override { return Place().Position; }
    void Draw(DrawList& list, const View& view) override;

    const Placement& Place();
    Color Lighting(const View& view, Vector3 normal) const;

    int orderInFront = 0;
    Placement placement;
    bool isPlacementStale = true;
};

} // namespace Sylva
