#pragma once

#include "engine/physics/LayerTable.h"
#include "engine/physics/box2d/ContactRules.h"
#include "engine/physics/box2d/TouchTracker.h"

namespace Engine {

class PlacedCollider;
class SimulatedBody;

/// The Box2D world with all that this package keeps beside it.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();

    void Add(SimulatedBody& body) { bodies.push_back(&body); }
    void Remove(SimulatedBody& body) { std::erase(bodies, &body); }
    /// Has a collider looked at in the next `Synchronize`.
    void Enqueue(PlacedCollider& collider) { changed.push_back(&collider); }
    void Dequeue(PlacedCollider& collider) { std::erase(changed, &collider); }

    /// Carries all changes of shapes and transforms over to Box2D.
    void Synchronize();
    void Step(float step);
    void Interpolate(float share, float step);

    /// The seconds simulated so far.
    double StepTime() const { return stepTime; }
    /// The moment on that clock which the latest frame shows.
    double FrameTime() const { return frameTime; }
    /// True while it is physics itself that moves transforms.
    bool IsShowing() const { return isShowing; }

    b2World Box2D;
    /// The static body that holds all resting colliders.
    b2Body& Ground;
    LayerMatrix Layers;
    TouchTracker Touches;

private:
    void Show(float share);

    ContactRules rules;
    std::vector<SimulatedBody*> bodies;
    std::vector<PlacedCollider*> changed;
    double stepTime = 0;
    double frameTime = 0;
    bool isShowing = false;
};

} // namespace Engine
