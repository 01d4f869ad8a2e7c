#pragma once

#include "engine/physics/ConvexPiece.h"

#include <box2d/box2d.h>

#include <optional>

namespace Engine {

class Collider2D;

inline b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.x, vector.y};
}

inline Vector2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Where two fixtures come closest.
struct Gap {
    /// Between the surfaces; negative when they overlap.
    float Width = 0;
    /// Points from the second fixture to the first.
    Vector2 Normal{};
    /// The closest points of the two cores, which lie their fixture's radius below the surface.
    Vector2 OnFirst{};
    Vector2 OnSecond{};
    /// The cores themselves overlap, so that the other values are only rough.
    bool IsDeep = false;
};

/// Box2D has no capsule. Ours is a polygon of two corners with a radius: Box2D bounds and sweeps that correctly, and
/// the measurements here do the rest.
namespace Fixtures {

b2Fixture* Create(b2Body& body, const ConvexPiece& piece, Collider2D& owner);
Collider2D& OwnerOf(b2Fixture& fixture);

/// True for circles and capsules.
bool IsRound(const b2Fixture& fixture);
/// True when a point is one of the corners of a polygon.
bool IsCorner(const b2Fixture& fixture, Vector2 point);

Gap GapBetween(const b2Fixture& first, const b2Fixture& second);
/// 0 or less for a point inside.
float DistanceTo(const b2Fixture& fixture, Vector2 point);
/// Where a ray that starts outside enters the fixture.
std::optional<b2RayCastOutput> Raycast(const b2Fixture& fixture, const b2RayCastInput& ray);

/// Spreads a mass evenly over the fixtures of a body.
b2MassData SpreadMass(const b2Body& body, float mass);

/// Calls `visit(b2Fixture&)` for each fixture that may lie within `margin` of a box.
template <typename Visit>
void ForEachNear(const b2World& world, const b2AABB& box, float margin, Visit visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& visit) : visit(visit) {}

        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }

        Visit& visit;
    };

    Query query(visit);
    const b2Vec2 reach(margin, margin);
    world.QueryAABB(&query, {box.lowerBound - reach, box.upperBound + reach});
}

/// Calls `visit(b2Fixture&)` for each fixture within `margin` of a point.
template <typename Visit>
void ForEachAt(const b2World& world, Vector2 point, float margin, Visit visit) {
    ForEachNear(world, {ToBox2D(point), ToBox2D(point)}, margin, [&](b2Fixture& fixture) {
        if (DistanceTo(fixture, point) <= margin) visit(fixture);
    });
}

} // namespace Fixtures
} // namespace Engine
