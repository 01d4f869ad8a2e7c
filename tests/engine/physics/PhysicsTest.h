#pragma once

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "support/EngineTest.h"

namespace Engine {

/// Builds small worlds around a runner: an upright capsule whose feet are 0.5 below her origin.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float RunSpeed = 3.5f;

    static SceneObject& Place(Vector2 position, const std::string& components) {
        SceneObject& object = Make(R"({"components": {)" + components + "}}");
        object.GetTransform().SetPosition({position, 0});
        return object;
    }

    static SceneObject& Block(Vector2 min, Vector2 max, const std::string& more = "") {
        SceneObject& block = Place((min + max) / 2.0f, R"("BoxCollider2D": {})" + more);
        block.GetTransform().SetLocalScale({max - min, 1});
        return block;
    }

    static SceneObject& OneWay(Vector2 min, Vector2 max) {
        return Block(min, max, R"(, "PlatformEffector2D": {"surfaceArc": 135})");
    }

    static PhysicsBody2D& Runner(Vector2 position) {
        return *Place(position, R"("PhysicsBody2D": {"constraints": "FreezeRotation"}, "CapsuleCollider2D": {})")
                    .GetComponent<PhysicsBody2D>();
    }

    /// Sets her horizontal speed in each frame, as a game would, and calls `check` after the frame.
    void Run(
        PhysicsBody2D& runner, double seconds, const std::function<void()>& check = [] {}) {
        for (long frame = 0; frame < std::lround(seconds / FrameSeconds); ++frame) {
            runner.SetVelocity({RunSpeed, runner.Velocity().y});
            RunFrames();
            check();
        }
    }
};

} // namespace Engine
