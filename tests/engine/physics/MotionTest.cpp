/*
 * Runs bodies over floors, walls, platforms and joints and checks the path they take, within
 * tolerances or to the bit. Most tests place shapes, let frames pass with Run or RunSeconds, and
 * then read the body or its Transform. Run writes the horizontal speed anew in each frame, so a
 * runner keeps pushing against whatever stops her. A parameterized fixture repeats the tests that
 * depend on the length of a frame at three frame rates.
 */
#include "engine/base/Time.h"
#include "engine/physics/PhysicsTest.h"

namespace Engine {
namespace {

using Motion = PhysicsTest;

TEST_F(Motion, CapsuleCrossesAHundredSeamsWithoutLosingSpeedOrHopping) {
    // Far along a level, where floats are coarse; every other stretch is one-way.
    constexpr float Start = 300;
    // Tiles 0 to 9 are solid, 10 to 19 one-way, and so on. The last one ends at 401, beyond the
    // 400.3 or so that the runner reaches in 28.6 s.
    for (int i = 0; i <= 100; ++i) {
        const Vector2 corner(Start + static_cast<float>(i), -1);
        (i / 10 % 2 ? OneWay(corner, corner + 1.0f) : Block(corner, corner + 1.0f));
    }
    PhysicsBody2D& runner = Runner({Start + 0.2f, 0.55f});
    RunSeconds(0.5);

    float slowest = RunSpeed;
    float strongestKick = 0;
    Run(runner, 28.6, [&] {
        slowest = std::min(slowest, runner.Velocity().x);
        strongestKick = std::max(strongestKick, std::abs(runner.Velocity().y));
    });
    EXPECT_GT(runner.Position().x, Start + 100);
    EXPECT_GT(slowest, RunSpeed - 0.001f);
    EXPECT_LT(strongestKick, 0.02f);
}

TEST_F(Motion, RunnerPressedAgainstAWallOfBlocksFallsFreely) {
    for (float y = -10; y < 2; y += 0.5f) {
        Block({1, y}, {2, y + 0.5f});
    }
    PhysicsBody2D& runner = Runner({0.7f, 0});
    // Friction or a catch on a seam between blocks would slow the fall; after one second of free
    // fall the speed is 9.81.
    Run(runner, 1);
    EXPECT_NEAR(runner.Position().x, 0.75f, 0.02f);
    EXPECT_NEAR(runner.Velocity().y, -9.81f, 0.02f);
}

TEST_F(Motion, RunnerFollowsAConcaveOutlineOverAHill) {
    Place({0, 0}, R"("PolygonCollider2D": {"points":
        [[-1, 0], [2, 0], [3, 0], [7, 1.5], [9, 1.5], [13, 0], [20, 0], [20, -3], [-1, -3]]})");
    PhysicsBody2D& runner = Runner({0, 0.51f});
    Run(runner, 5, [&] {
        // The ray starts 0.001 below her feet, so it does not begin inside her own capsule. On a
        // slope the capsule rests on its side, which leaves a small gap under its middle, so the
        // distance is not zero there.
        const RaycastHit2D ground = Physics2D::Raycast(runner.Position() - Vector2(0, 0.501f), {0, -1});
        ASSERT_TRUE(ground);
        ASSERT_LT(ground.Distance, 0.15f) << "at " << runner.Position().x;
    });
    EXPECT_NEAR(runner.Position().x, 5 * RunSpeed, 0.3f);
    EXPECT_NEAR(runner.Position().y, 0.5f, 0.02f);
}

TEST_F(Motion, OneWayPlatformHoldsOnlyFromAbove) {
    OneWay({-1, 1}, {1, 1.4f});
    PhysicsBody2D& jumper = Runner({0, 0});
    jumper.SetVelocity({0, 7});
    RunSeconds(2);
    // The top at 1.4 plus the 0.5 from origin to feet gives 1.9.
    EXPECT_NEAR(jumper.Position().y, 1.9f, 0.02f);

    Block({5, -1}, {20, 0});
    // This platform hangs at knee height in her way. She meets it from the side, so it must let
    // her through without costing any speed.
    OneWay({8, 0.3f}, {9, 0.7f});
    PhysicsBody2D& runner = Runner({6, 0.51f});
    Run(runner, 2);
    EXPECT_NEAR(runner.Position().x, 6 + 2 * RunSpeed, 0.02f);
}

class MotionAtFrameRate : public PhysicsTest, public testing::WithParamInterface<int> {
protected:
    MotionAtFrameRate() { FrameSeconds = 1.0 / GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Rates, MotionAtFrameRate, testing::Values(30, 60, 144));

TEST_P(MotionAtFrameRate, BodyIsDrawnTheSameDistanceFurtherInEveryFrame) {
    PhysicsBody2D& runner = Runner({0, 0});
    Run(runner, 0.1);
    float before = runner.GetTransform().Position().x;
    Run(runner, 1, [&] {
        const float now = runner.GetTransform().Position().x;
        // The exchange yields the last position and stores the new one, so each frame is compared
        // with the one before. At 30 frames a second the step is 3.5 / 30 = 0.117.
        ASSERT_NEAR(now - std::exchange(before, now), RunSpeed * FrameSeconds, 1e-4);
    });
}

TEST_P(MotionAtFrameRate, AnimatedPlatformCarriesItsRider) {
    Transform& platform = OneWay({-1, -0.25f}, {1, 0.25f}).GetTransform();
    PhysicsBody2D& rider = Runner({0, 0.76f});
    RunSeconds(1);

    const float start = Time::GameTime();
    for (int frame = 0; frame < 8 * GetParam(); ++frame) {
        // The rider asks for no horizontal speed at all, so whatever keeps her above the platform
        // has to come from the platform's motion.
        rider.SetVelocity({0, rider.Velocity().y});
        RunFrames();
        const float swing = 1 - std::cos(1.5f * (Time::GameTime() - start));
        platform.SetPosition({2 * swing, 1.5f * swing, 0});

        const Vector3 offset = rider.GetTransform().Position() - platform.Position();
        ASSERT_NEAR(offset.x, 0, 0.1f);
        // Half the platform's thickness, 0.25, plus the 0.5 down to her feet.
        ASSERT_NEAR(offset.y, 0.75f, 0.04f);
    }
}

TEST_F(Motion, WrittenValuesReadBackAtOnceAndAFrozenBodyStays) {
    PhysicsBody2D& body = Runner({0, 0});
    RunSeconds(0.5);
    body.SetPosition({7, 8});
    body.SetVelocity({1, 2});
    EXPECT_EQ(body.Position(), Vector2(7, 8));
    EXPECT_EQ(body.Velocity(), Vector2(1, 2));
    // No frame has run since the write, so the collider has to follow the body at once: 8 - 0.5 =
    // 7.5.
    EXPECT_EQ(body.GetComponent<Collider2D>()->WorldBounds().Min().y, 7.5f);

    body.SetConstraints(BodyConstraints::FreezeAll);
    RunSeconds(0.5);
    EXPECT_EQ(body.GetTransform().Position(), Vector3(7, 8, 0));
}

TEST_F(Motion, HingedPlankTipsUnderALoadAsFarAsItsLimit) {
    SceneObject& plank = Place({10, 5}, R"("PhysicsBody2D": {}, "BoxCollider2D": {"size": [4, 0.2]},
                                           "HingeJoint2D": {"limits": [-20, 20]})");
    RunSeconds(0.5);
    EXPECT_NEAR(plank.GetTransform().Up().x, 0, 1e-3f);

    // She lands one unit left of the hinge, which turns the plank counterclockwise, towards the
    // positive limit.
    Runner({9, 5.7f});
    RunSeconds(0.8);
    EXPECT_NEAR(plank.GetTransform().EulerAngles().z, 20, 2.5f);
    EXPECT_LT(glm::distance(plank.GetTransform().Position(), Vector3(10, 5, 0)), 0.02f);
}

TEST_F(Motion, SameRunEndsOnTheSameBits) {
    const auto run = [&] {
        SceneObject& slope = Place({0, 0}, R"("PolygonCollider2D": {"points": [[-1, 0], [9, 3], [9, -1], [-1, -1]]})");
        PhysicsBody2D& runner = Runner({0, 2});
        Run(runner, 3);
        const Vector2 end = runner.Position();
        // Both objects must be gone before the second run, or it would start in a different world
        // and could not repeat the first exactly.
        DestroyImmediate(runner.GetSceneObject());
        DestroyImmediate(slope);
        return end;
    };
    const Vector2 first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(Motion, SteadyFramesAllocateNothing) {
    for (float x = -1; x < 20; ++x) {
        Block({x, -1}, {x + 1, 0});
        Place({x, 0.5f}, R"("CircleCollider2D": {"isTrigger": true})");
    }
    PhysicsBody2D& runner = Runner({0, 0.51f});
    // A first second of running lets buffers grow to their working size. The measured part still
    // enters and leaves triggers and crosses from block to block.
    Run(runner, 1);
    EXPECT_EQ(AllocationsDuring([&] { Run(runner, 3); }), 0u);
}

} // namespace
} // namespace Engine
