/*
 * Turns convex pieces into Box2D fixtures, then measures, raycasts and weighs them. A polygon with
 * two corners stands for a capsule, which Box2D's distance code handles as a core with a radius.
 * For rays and mass it is split into two circles and a box. Each fixture carries a pointer to its
 * collider, which leads from any query back to the owner.
 */
#include "engine/physics/box2d/Fixtures.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace Engine::Fixtures {
namespace {

// The corners are copied into b2PolygonShape's fixed arrays, which a larger piece would overrun.
static_assert(ConvexPiece::MaxCorners == b2_maxPolygonVertices);

/// Points closer together than this are one point.
constexpr float SamePoint = 1e-3f;

// The centre is in the body's space, like the corners of polygons.
b2CircleShape MakeCircle(b2Vec2 centre, float radius) {
    b2CircleShape circle;
    circle.m_p = centre;
    circle.m_radius = radius;
    return circle;
}

/// Filled in by hand, because b2PolygonShape::Set takes neither two corners nor close ones.
b2PolygonShape MakePolygon(std::span<const Vector2> corners, float radius) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int32>(corners.size());
    // Never less than the thin skin that Box2D gives its own polygons.
    polygon.m_radius = std::max(radius, b2_polygonRadius);
    for (size_t i = 0; i < corners.size(); ++i) {
        // The index wraps around, so two corners yield two sides with opposite normals.
        // Neighbouring corners must differ, or there is no direction to normalize.
        const Vector2 side = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
        polygon.m_vertices[i] = ToBox2D(corners[i]);
        // The side turned right, which is outward for counter-clockwise corners: a bottom side (1,
        // 0) gives (0, -1).
        polygon.m_normals[i] = {side.y, -side.x};
        polygon.m_centroid += ToBox2D(corners[i] / static_cast<float>(corners.size()));
    }
    return polygon;
}

const b2PolygonShape* AsPolygon(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_polygon ? static_cast<const b2PolygonShape*>(fixture.GetShape()) : nullptr;
}

/// Calls `visit(const b2Shape&)` with shapes that Box2D understands fully and that together make up the fixture.
template <typename Visit>
void ForEachPlainShape(const b2Fixture& fixture, Visit visit) {
    const b2PolygonShape* capsule = IsRound(fixture) ? AsPolygon(fixture) : nullptr;
    if (!capsule) {
        visit(*fixture.GetShape());
        return;
    }

    const Vector2 from = FromBox2D(capsule->m_vertices[0]);
    const Vector2 to = FromBox2D(capsule->m_vertices[1]);
    // For a capsule from (0, 0) to (2, 0) with radius 0.5 this is (0, -0.5), so the box below runs
    // counter-clockwise from (0, -0.5) to (2, -0.5), (2, 0.5) and (0, 0.5).
    const Vector2 side = FromBox2D(capsule->m_normals[0]) * capsule->m_radius;
    visit(MakeCircle(ToBox2D(from), capsule->m_radius));
    visit(MakeCircle(ToBox2D(to), capsule->m_radius));
    visit(MakePolygon(std::array{from + side, to + side, to - side, from - side}, 0));
}

b2DistanceOutput MeasureCores(const b2Fixture& first, const b2Shape& second, const b2Transform& secondPlace) {
    b2DistanceInput input;
    input.proxyA.Set(first.GetShape(), 0);
    input.proxyB.Set(&second, 0);
    input.transformA = first.GetBody()->GetTransform();
    input.transformB = secondPlace;
    // Only the cores are measured; callers subtract the radii themselves, which lets a gap become
    // negative.
    input.useRadii = false;

    // Measured around the first body: far along a level, world coordinates are too coarse for a clean normal.
    const b2Vec2 origin = input.transformA.p;
    input.transformA.p -= origin;
    input.transformB.p -= origin;

    // A zeroed cache holds no earlier result, so b2Distance starts afresh.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

} // namespace

b2Fixture* Create(b2Body& body, const ConvexPiece& piece, Collider2D& owner) {
    // CreateFixture clones the shape, so a temporary will do. Density stays at its default of 0;
    // the mass comes from SpreadMass instead.
    const auto create = [&](const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        // Runners set their own speed, and friction would only make them cling to walls.
        definition.friction = 0;
        // A plain pointer that OwnerOf casts back, so the collider must outlive the fixture.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
        return body.CreateFixture(&definition);
    };
    if (piece.CornerCount == 1) return create(MakeCircle(ToBox2D(piece.Corners[0]), piece.Radius));
    return create(MakePolygon(piece.Core(), piece.Radius));
}

Collider2D& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

bool IsRound(const b2Fixture& fixture) {
    const b2PolygonShape* polygon = AsPolygon(fixture);
    // Circles are the only shapes made here that are not polygons, and two corners mean a capsule.
    return !polygon || polygon->m_count == 2;
}

bool IsCorner(const b2Fixture& fixture, Vector2 point) {
    // Also guarantees that the fixture is a polygon, so the dereference below is valid.
    if (IsRound(fixture)) return false;

    const b2PolygonShape& polygon = *AsPolygon(fixture);
    // Vertices are stored in the body's space, so the world point is brought there.
    const b2Vec2 local = fixture.GetBody()->GetLocalPoint(ToBox2D(point));
    return std::any_of(polygon.m_vertices, polygon.m_vertices + polygon.m_count,
                       [&](b2Vec2 corner) { return b2Distance(corner, local) < SamePoint; });
}

Gap GapBetween(const b2Fixture& first, const b2Fixture& second) {
    const b2DistanceOutput cores = MeasureCores(first, *second.GetShape(), second.GetBody()->GetTransform());
    const b2Vec2 origin = first.GetBody()->GetPosition();
    const bool isDeep = cores.distance < SamePoint;

    // The normal points from the second fixture to the first. When the cores touch, their nearest
    // points coincide and give no direction, so the centres of the bounding boxes stand in.
    b2Vec2 normal = isDeep ? first.GetAABB(0).GetCenter() - second.GetAABB(0).GetCenter() : cores.pointA - cores.pointB;
    normal.Normalize();
    // Negative when the fixtures overlap: cores 0.3 apart with radii of 0.25 each give -0.2.
    return {.Width = cores.distance - first.GetShape()->m_radius - second.GetShape()->m_radius,
            .Normal = FromBox2D(normal),
            .OnFirst = FromBox2D(cores.pointA + origin),
            .OnSecond = FromBox2D(cores.pointB + origin),
            .IsDeep = isDeep};
}

float DistanceTo(const b2Fixture& fixture, Vector2 point) {
    const b2Transform place(ToBox2D(point), b2Rot(0));
    // The point is a circle of radius 0, so just the fixture's own radius is subtracted. A point 2
    // from the centre of a circle with radius 0.5 is 1.5 away; inside, the result is negative.
    return MeasureCores(fixture, MakeCircle(b2Vec2_zero, 0), place).distance - fixture.GetShape()->m_radius;
}

std::optional<b2RayCastOutput> Raycast(const b2Fixture& fixture, const b2RayCastInput& ray) {
    std::optional<b2RayCastOutput> nearest;
    ForEachPlainShape(fixture, [&](const b2Shape& shape) {
        b2RayCastOutput hit;
        if (!shape.RayCast(&hit, ray, fixture.GetBody()->GetTransform(), 0)) return;
        // A ray can hit several parts of a capsule, and the first one along it counts.
        if (!nearest || hit.fraction < nearest->fraction) nearest = hit;
    });
    return nearest;
}

b2MassData SpreadMass(const b2Body& body, float mass) {
    b2MassData sum{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        ForEachPlainShape(*fixture, [&](const b2Shape& shape) {
            b2MassData part;
            // A density of 1 weighs the parts by area. Box2D gives inertia about the body's
            // origin, not each part's centre, so the parts can simply be added.
            shape.ComputeMass(&part, 1);
            sum.mass += part.mass;
            sum.center += part.mass * part.center;
            sum.I += part.I;
        });
    }
    // Without any area the mass sits at the body's origin, and the division below is avoided.
    if (sum.mass == 0) return {mass, b2Vec2_zero, 0};
    // Scales the sums to the wanted mass: an area of 2 with a mass of 6 triples the inertia.
    return {mass, (1 / sum.mass) * sum.center, sum.I * mass / sum.mass};
}

} // namespace Engine::Fixtures
