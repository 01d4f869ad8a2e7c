/*
 * Finds touching colliders by measuring gaps after a step, and turns the differences into enter,
 * stay and exit calls. Collect fills a list for the step; Deliver compares it with the standing
 * touches, tells the exits first, then enters and stays, and empties it. Listeners may end touches
 * while they are being told, so enters and stays are checked against the standing list before each
 * side hears of them.
 */
#include "engine/physics/box2d/TouchTracker.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/box2d/ContactRules.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Solids this close count as touching, since the solver leaves a hair's breadth between them.
constexpr float TouchDistance = 0.01f;
/// More touches at once than a game is likely to have, so that the lists never grow in play.
constexpr size_t ExpectedTouches = 64;

template <typename Listener, typename Call>
void ForEachListener(Component& hearer, Call call) {
    const SceneObject& object = hearer.GetSceneObject();
    object.ForEachComponent<Component>([&](Component& component) {
        auto* listener = component.As<Listener>();
        // Asked anew for each component, since a listener called before may have switched it or
        // the object off.
        if (listener && object.IsActiveInHierarchy() && component.IsActiveAndEnabled()) {
            Guarded([&] { call(*listener); });
        }
    });
}

bool IsInWorld(const Ref<Collider2D>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

Vector2 ApproachOf(Collider2D& collider) {
    const Ref<PhysicsBody2D> body = collider.AttachedBody();
    // The solver may have changed the velocity by now, so the one from before the step tells how
    // fast they met. Without a body a collider counts as resting.
    return body ? body->VelocityBeforeStep() : Vector2(0, 0);
}

} // namespace

bool TouchTracker::Touch::operator==(const Touch& other) const {
    // The normal is left out and the order does not matter: two bodies that touch can each find
    // the pair, once either way round.
    return IsTrigger == other.IsTrigger &&
           ((First == other.First && Second == other.Second) || (First == other.Second && Second == other.First));
}

TouchTracker::TouchTracker() {
    collected.reserve(ExpectedTouches);
    standing.reserve(ExpectedTouches);
}

void TouchTracker::Collect(b2Body& body) {
    for (b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
        Fixtures::ForEachNear(*body.GetWorld(), own->GetAABB(0), TouchDistance, [&](b2Fixture& other) {
            if (!ContactRules::CanMeet(*own, other)) return;

            Collider2D& first = Fixtures::OwnerOf(*own);
            Collider2D& second = Fixtures::OwnerOf(other);
            const Gap gap = Fixtures::GapBetween(*own, other);
            const Touch touch{first, second, gap.Normal, first.IsTrigger() || second.IsTrigger()};
            // At a gap of 0.005 two solids touch, but a trigger has to overlap.
            const bool touches = touch.IsTrigger
                                     ? gap.Width < 0
                                     : gap.Width < TouchDistance && !ContactRules::PassesThrough(*own, other, gap);
            if (touches && std::ranges::count(collected, touch) == 0) collected.push_back(touch);
        });
    }
}

void TouchTracker::Deliver() {
    EndWhere([&](const Touch& touch) { return std::ranges::count(collected, touch) == 0; });

    for (const Touch& touch : collected) {
        // A listener told earlier in this call may have taken a collider out, and then the pair
        // must not enter again.
        if (!IsInWorld(touch.First) || !IsInWorld(touch.Second)) continue;

        if (std::ranges::count(standing, touch) == 0) {
            // Stands before it is told, because Tell drops an enter that is not in the list.
            standing.push_back(touch);
            Tell(touch, Phase::Enter);
        } else if (!touch.IsTrigger) {
            Tell(touch, Phase::Stay);
        }
    }
    collected.clear();
}

void TouchTracker::EndAllOf(const Collider2D& collider) {
    EndWhere([&](const Touch& touch) { return touch.First == &collider || touch.Second == &collider; });
}

template <typename Predicate>
void TouchTracker::EndWhere(Predicate hasEnded) {
    // Searched afresh each time, because a listener may end other touches.
    while (true) {
        const auto found = std::ranges::find_if(standing, hasEnded);
        if (found == standing.end()) return;

        // Copied and erased before the telling, so that a nested search cannot find it and tell
        // its exit twice.
        const Touch touch = *found;
        standing.erase(found);
        Tell(touch, Phase::Exit);
    }
}

void TouchTracker::Tell(const Touch& touch, Phase phase) {
    const auto tellSide = [&](const Ref<Collider2D>& own, const Ref<Collider2D>& other, Vector2 normal) {
        // An earlier listener may have ended the touch, and then its exit has been told already.
        const auto stillHolds = [&] {
            return own && other && (phase == Phase::Exit || std::ranges::count(standing, touch) > 0);
        };
        if (!stillHolds()) return;

        const Ref<PhysicsBody2D> body = own->AttachedBody();
        // A body on the collider's own object is already reached there, and would hear the touch
        // twice.
        const bool isBodyElsewhere = body && &body->GetSceneObject() != &own->GetSceneObject();
        // Relative to the collider that hears it: falling at -5 onto a resting floor gives 0 -
        // (-5) = 5.
        const Collision2D collision{*other, normal, ApproachOf(*other) - ApproachOf(*own)};
        Tell(*own, collision, touch.IsTrigger, phase);
        if (isBodyElsewhere && body && stillHolds()) Tell(*body, collision, touch.IsTrigger, phase);
    };
    tellSide(touch.First, touch.Second, touch.Normal);
    // The normal is turned round, so that for each side it points towards the hearer.
    tellSide(touch.Second, touch.First, -touch.Normal);
}

void TouchTracker::Tell(Component& hearer, const Collision2D& collision, bool isTrigger, Phase phase) {
    if (isTrigger) {
        // Triggers have no stay, and their listeners get the other collider alone.
        ForEachListener<ITriggerListener>(hearer, [&](ITriggerListener& listener) {
            if (phase == Phase::Enter) listener.OnTriggerEnter2D(collision.Other);
            if (phase == Phase::Exit) listener.OnTriggerExit2D(collision.Other);
        });
    } else {
        ForEachListener<ICollisionListener>(hearer, [&](ICollisionListener& listener) {
            if (phase == Phase::Enter) listener.OnCollisionEnter2D(collision);
            if (phase == Phase::Stay) listener.OnCollisionStay2D(collision);
            if (phase == Phase::Exit) listener.OnCollisionExit2D(collision);
        });
    }
}

} // namespace Engine
