#pragma once

#include "engine/base/Format.h"
#include "levels/Line.h"

namespace Sylva::Levels {

using namespace Engine;

/// What an object is to the rules and to the dressing.
enum class Role {
    Backdrop, ///< Also the pieces of the ground.
    Scenery,
    Start,
    End,
    Checkpoint,
    Orb,
    Interruption, ///< Stops the game with a screen.
    Lethal,
    MovingLethal,
    Teleport,
    Portal,
    BossSpawn,
    BossExit,
    BossJump,
    Other,
};

/// One object of the level file.
struct Placement {
    /// The settings of one component, as JSON.
    struct Settings {
        std::string Component, Json;
    };

    std::string Path;
    Vector2 Position{0, 0};
    Vector2 Scale{1, 1};
    float Angle = 0;
    Role Plays = Role::Backdrop;
    /// How far it reaches to either side, unscaled.
    float Reach = 0;
    int LineNumber = 0;
    std::string Name;
    /// The name of the portal that a portal leads to.
    std::string Partner;
    bool Reverses = false;
    std::vector<Settings> Components;
};

enum class SurfaceKind { Ground, Island, Ledge, Metal };

/// A straight stretch that she can stand on, from left to right.
struct Surface {
    SurfaceKind Kind = SurfaceKind::Ground;
    Vector2 From{0, 0}, To{0, 0};
    /// Whether the camera widens its view to take it in.
    bool Zooms = true;
    int LineNumber = 0;

    float Width() const { return To.x - From.x; }
    float Gradient() const { return (To.y - From.y) / Width(); }
    float Angle() const { return std::atan(Gradient()) * RadiansToDegrees; }
    bool Spans(float x) const { return From.x <= x && x <= To.x; }
    Vector2 At(float x) const { return {x, From.y + (x - From.x) * Gradient()}; }
};

/// A stretch to be planted with scenery.
struct Dressing {
    float From = 0, To = 0;
    int Seed = 0;
    float Density = 1;
    bool Trees = true;
};

/// A level as its text describes it.
struct Level {
    std::string Region;
    /// Where night turns to day.
    std::optional<float> Dawn;
    /// Added to every place that is read.
    Vector2 Origin{0, 0};
    std::vector<Surface> Surfaces;
    std::vector<Placement> Objects;
    std::vector<Dressing> Dressings;

    /// The path of one of the region's templates.
    std::string Regional(std::string_view name) const { return Format("Regions/{0}/{1}", Region, name); }
    /// The surface at this x that was written last, or null.
    const Surface* SurfaceAt(float x) const;
    /// Whether a point is more than `depth` inside deep ground.
    bool IsBuried(Vector2 point, float depth) const;
    /// In the order of the text.
    std::vector<const Placement*> All(Role role) const;
};

} // namespace Sylva::Levels
