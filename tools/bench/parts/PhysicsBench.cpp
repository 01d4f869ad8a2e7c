/*
 * Measures a physics step for one moving body among ever more resting colliders. Everything hangs
 * below a single level object, so destroying that object clears the whole setup before the next
 * length is run.
 */
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

SceneObject& MakeChild(SceneObject& level, Vector2 position) {
    SceneObject& object = SceneObject::Create("Part", level.GetScene(), &level.GetTransform());
    object.GetTransform().SetPosition({position, 0});
    return object;
}

/// One step of a runner in a level of that many blocks, each under a trigger. The length should not matter.
void PhysicsStepByLevelLength(benchmark::State& state) {
    constexpr float Lap = 50;
    SceneObject& level = SceneObject::Create("Level");
    for (int x = 0; x < state.range(0); ++x) {
        MakeChild(level, {x, -1}).AddComponent<BoxCollider2D>();
        MakeChild(level, {x, 0}).AddComponent<CircleCollider2D>().SetTrigger(true);
    }
    SceneObject& runner = MakeChild(level, {0, 0});
    runner.AddComponent<CapsuleCollider2D>();
    auto& body = runner.AddComponent<PhysicsBody2D>();
    body.SetConstraints(BodyConstraints::FreezeRotation);
    // The first step after the setup is left out of the timing.
    Physics2D::Step();

    for (auto _ : state) {
        // The shortest level has blocks from x = 0 to 99, so turning back past 50 keeps the runner
        // over the blocks and on the same stretch at each length.
        if (body.Position().x > Lap) body.SetPosition({0, 0});
        // The sideways speed is renewed before each step, while the vertical speed stays as the
        // simulation left it.
        body.SetVelocity({3.5f, body.Velocity().y});
        Physics2D::Step();
    }
    DestroyImmediate(level);
    SceneObject::FinishDestruction();
}
BENCHMARK(PhysicsStepByLevelLength)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
} // namespace Engine
