#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/box2d/Fixtures.h"

namespace Engine {

/// Knows which colliders touch, and tells their listeners when that changes. It looks for itself, because Box2D makes
/// contacts only for dynamic bodies and reports them in mid-step, when nothing may be moved or destroyed.
class TouchTracker {
public:
    TouchTracker();

    /// Notes all that a body touches now.
    void Collect(b2Body& body);
    /// Tells the listeners how the collected touches differ from those of the step before.
    void Deliver();
    /// Tells the exits of a collider that leaves the world.
    void EndAllOf(const Collider2D& collider);

private:
    struct Touch {
        /// The same two colliders in the same kind of contact.
        bool operator==(const Touch& other) const;

        Ref<Collider2D> First;
        Ref<Collider2D> Second;
        /// Points from the second to the first.
        Vector2 Normal;
        bool IsTrigger;
    };

    enum class Phase { Enter, Stay, Exit };

    template <typename Predicate>
    void EndWhere(Predicate hasEnded);
    void Tell(const Touch& touch, Phase phase);
    static void Tell(Component& hearer, const Collision2D& collision, bool isTrigger, Phase phase);

    std::vector<Touch> collected;
    std::vector<Touch> standing;
};

} // namespace Engine
