#include "engine/physics/box2d/ContactRules.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/box2d/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// A one-way platform still lifts one who has sunk this far into it, which forgives a jump that falls just short.
constexpr float DeepestFoothold = 0.12f;
/// One who leaves a one-way platform's surface faster than this is still on the way up through it.
constexpr float PassingSpeed = 0.5f;
/// Two pieces of ground that come this close are meant as one.
constexpr float SeamWidth = 0.02f;
/// A difference in distance that is more than rounding.
constexpr float ClearlyCloser = 1e-4f;

bool AreSolidToEachOther(b2Fixture& first, b2Fixture& second) {
    return !Fixtures::OwnerOf(first).IsTrigger() && !Fixtures::OwnerOf(second).IsTrigger() &&
           ContactRules::CanMeet(first, second);
}

Gap Reversed(const Gap& gap) {
    return {gap.Width, -gap.Normal, gap.OnSecond, gap.OnFirst, gap.IsDeep};
}

/// `gap` is measured from the visitor to the platform.
bool LetsThrough(b2Fixture& platform, const b2Fixture& visitor, const Gap& gap) {
    const auto* effector = Fixtures::OwnerOf(platform).GetComponent<PlatformEffector2D>();
    if (!effector || !effector->IsActiveAndEnabled()) return false;

    const b2Vec2 point = ToBox2D(gap.OnSecond);
    const b2Vec2 velocity = visitor.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                            platform.GetBody()->GetLinearVelocityFromWorldPoint(point);
    return gap.IsDeep || gap.Width < -DeepestFoothold || !effector->IsSurface(gap.Normal) ||
           glm::dot(FromBox2D(velocity), gap.Normal) > PassingSpeed;
}

/// True when a runner is about to catch on a corner that is none, because other ground carries on from it.
/// `gap` is measured from the runner to the ground.
bool IsAtSeam(b2Fixture& runner, const b2Fixture& ground, const Gap& gap) {
    if (!Fixtures::IsRound(runner) || !Fixtures::IsCorner(ground, gap.OnSecond)) return false;

    bool isCovered = false;
    Fixtures::ForEachAt(*runner.GetBody()->GetWorld(), gap.OnSecond, SeamWidth, [&](b2Fixture& neighbour) {
        if (isCovered || &neighbour == &ground || !AreSolidToEachOther(runner, neighbour)) return;

        const Gap other = Fixtures::GapBetween(runner, neighbour);
        const bool takesOver =
            !Fixtures::IsCorner(neighbour, other.OnSecond) || other.Width < gap.Width - ClearlyCloser;
        isCovered = takesOver && !LetsThrough(neighbour, runner, other);
    });
    return isCovered;
}

/// Box2D takes a capsule for a box. This puts the true point of contact in the place of its two.
void RoundOff(b2Contact& contact, const Gap& gap, const b2Manifold& previous) {
    const b2Body& first = *contact.GetFixtureA()->GetBody();
    const b2Body& second = *contact.GetFixtureB()->GetBody();

    b2Manifold& manifold = *contact.GetManifold();
    manifold.type = b2Manifold::e_faceA;
    manifold.localNormal = first.GetLocalVector(ToBox2D(-gap.Normal));
    manifold.localPoint = first.GetLocalPoint(ToBox2D(gap.OnFirst));
    manifold.pointCount = 1;
    manifold.points[0].localPoint = second.GetLocalPoint(ToBox2D(gap.OnSecond));
    manifold.points[0].normalImpulse = previous.pointCount > 0 ? previous.points[0].normalImpulse : 0;
    manifold.points[0].tangentImpulse = 0;
}

} // namespace

bool ContactRules::CanMeet(b2Fixture& first, b2Fixture& second) {
    return first.GetBody() != second.GetBody() &&
           !PhysicsWorld::Get().Layers.IsIgnored(Fixtures::OwnerOf(first).Layer(), Fixtures::OwnerOf(second).Layer());
}

bool ContactRules::PassesThrough(b2Fixture& first, b2Fixture& second, const Gap& gap) {
    return LetsThrough(second, first, gap) || LetsThrough(first, second, Reversed(gap));
}

bool ContactRules::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return AreSolidToEachOther(*first, *second);
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold* previous) {
    b2Fixture& first = *contact->GetFixtureA();
    b2Fixture& second = *contact->GetFixtureB();
    const Gap gap = Fixtures::GapBetween(first, second);
    const bool isRound = !gap.IsDeep && (Fixtures::IsRound(first) || Fixtures::IsRound(second));

    const bool isFalse = isRound && (gap.Width > b2_linearSlop || IsAtSeam(first, second, gap) ||
                                     IsAtSeam(second, first, Reversed(gap)));
    if (isFalse || PassesThrough(first, second, gap)) {
        contact->SetEnabled(false);
        for (b2ManifoldPoint& point : contact->GetManifold()->points) {
            point.normalImpulse = 0;
        }
    } else if (isRound) {
        RoundOff(*contact, gap, *previous);
    }
}

} // namespace Engine
