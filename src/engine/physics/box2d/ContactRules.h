#pragma once

#include "engine/physics/box2d/Fixtures.h"

namespace Engine {

/// Decides which contacts Box2D's solver gets to see, and mends those that it would get wrong.
class ContactRules final : public b2ContactFilter, public b2ContactListener {
public:
    /// Whether two fixtures have anything to do with each other.
    static bool CanMeet(b2Fixture& first, b2Fixture& second);
    /// True when one of two solid fixtures is a one-way platform that lets the other through.
    static bool PassesThrough(b2Fixture& first, b2Fixture& second, const Gap& gap);

    /// Triggers stay out of Box2D's contacts altogether: see `TouchTracker`.
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
};

} // namespace Engine
