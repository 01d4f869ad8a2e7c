/*
 * Answers ray and point queries from the Box2D world, and passes settings and steps on to
 * PhysicsWorld. A query first synchronizes the world, then visits fixtures, drops those on
 * unwanted layers and reports the colliders that own the rest. Rays go through the broad phase
 * directly, with RayQuery as the callback that narrows the search.
 */
#include "engine/physics/Physics2D.h"

#include "engine/base/Time.h"
#include "engine/physics/box2d/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Physics2D {
namespace {

/// What stands in for a ray without an end.
constexpr float LongestRay = 1000;

bool IsOn(LayerMask layers, b2Fixture& fixture) {
    return layers.Has(Fixtures::OwnerOf(fixture).Layer());
}

/// The world, with all changes to transforms and shapes applied.
const b2World& UpToDateWorld() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Synchronize();
    return world.Box2D;
}

/// Keeps the nearest hit of a ray.
class RayQuery final {
public:
    // The length must be the distance between the two points later given to Cast, because hit
    // distances are worked out from it. An object serves one cast, as the nearest hit is not
    // reset.
    RayQuery(const b2World& world, float length, LayerMask layers)
        : broadPhase(world.GetContactManager().m_broadPhase), length(length), layers(layers) {}

    RaycastHit2D Cast(Vector2 from, Vector2 to) {
        broadPhase.RayCast(this, {ToBox2D(from), ToBox2D(to), 1});
        return nearest;
    }

    /// Called by the broad phase; returns the share of the ray that is still of interest.
    float RayCastCallback(const b2RayCastInput& ray, int32 proxy) {
        b2Fixture& fixture = *static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture;
        const auto hit = IsOn(layers, fixture) ? Fixtures::Raycast(fixture, ray) : std::nullopt;
        // An unchanged fraction keeps the ray at its present length, so a fixture that is missed
        // or filtered out hides nothing behind it.
        if (!hit) return ray.maxFraction;

        // No comparison with the earlier hit is needed, since the ray already ends there. With a
        // length of 20, a fraction of 0.25 gives a distance of 5.
        nearest = {.Collider = Fixtures::OwnerOf(fixture),
                   .Point = Lerp(FromBox2D(ray.p1), FromBox2D(ray.p2), hit->fraction),
                   .Normal = FromBox2D(hit->normal),
                   .Distance = length * hit->fraction};
        return hit->fraction;
    }

private:
    const b2BroadPhase& broadPhase;
    float length;
    LayerMask layers;
    RaycastHit2D nearest;
};

} // namespace

Vector2 Gravity() {
    return FromBox2D(PhysicsWorld::Get().Box2D.GetGravity());
}

void SetGravity(Vector2 gravity) {
    PhysicsWorld::Get().Box2D.SetGravity(ToBox2D(gravity));
}

void IgnoreLayerCollision(int first, int second, bool ignore) {
    PhysicsWorld::Get().Layers.SetIgnored(first, second, ignore);
}

bool IgnoresLayerCollision(int first, int second) {
    return PhysicsWorld::Get().Layers.IsIgnored(first, second);
}

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) {
    const b2World& world = UpToDateWorld();
    direction = Normalized(direction);

    // Box2D's shapes report no hit for a ray that starts inside them, so this case is looked for
    // first. If several colliders contain the origin, the last one visited is taken.
    RaycastHit2D inside;
    Fixtures::ForEachAt(world, origin, 0, [&](b2Fixture& fixture) {
        if (IsOn(layers, fixture)) inside = {Fixtures::OwnerOf(fixture), origin, -direction, 0};
    });
    if (inside) return inside;

    const float length = std::clamp(distance, 0.0f, LongestRay);
    const Vector2 end = origin + direction * length;
    // Box2D asserts that a ray has some length. The points are compared, not the length, because a
    // tiny length can vanish when it is added to a large origin.
    return glm::distance(origin, end) > 0 ? RayQuery(world, length, layers).Cast(origin, end) : RaycastHit2D{};
}

RecycledVector<Ref<Collider2D>> OverlapPoint(Vector2 point, LayerMask layers) {
    RecycledVector<Ref<Collider2D>> colliders;
    Fixtures::ForEachAt(UpToDateWorld(), point, 0, [&](b2Fixture& fixture) {
        const Ref<Collider2D> collider = Fixtures::OwnerOf(fixture);
        // A collider can own several fixtures that contain the point, but is listed once.
        if (IsOn(layers, fixture) && std::ranges::count(colliders, collider) == 0) colliders.push_back(collider);
    });
    return colliders;
}

void Step() {
    PhysicsWorld::Get().Step(Time::FixedDeltaTime());
}

void Interpolate() {
    PhysicsWorld::Get().Interpolate(Time::FixedStepFraction(), Time::FixedDeltaTime());
}

} // namespace Engine::Physics2D
