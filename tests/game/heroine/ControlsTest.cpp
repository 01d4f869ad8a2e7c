/*
 * Drives the heroine with scripted taps, presses and clicks in small levels, and checks her
 * vertical speed, her position and whether she has landed. What the scripts here do not express,
 * such as a second finger, a teleport or a bubble, goes straight to the event queue or to her
 * methods between two scripts.
 */
#include "game/events/EventQueue.h"
#include "game/heroine/AnimController.h"
#include "game/heroine/HeroineTest.h"

namespace Sylva {
namespace {

using Controls = HeroineTest;

TEST_F(Controls, TapJustPastALedgeJumpsAndALaterOneDoesNot) {
    // Drops at x 10 and x 20 give two falls without a jump. A tap 0.05 s after the first edge
    // still jumps; one 0.15 s after the second does not.
    Enter("ground -10 10 8\nground 10 20 4\nground 20 60 0\nstart 0\nend 55");
    Play("until landed == false\nwait 0.05\ntap\nexpect vy > 6");
    Play("until landed == true\nwait 0.3\nuntil landed == false\nwait 0.15\ntap\nexpect vy < 0");
}

TEST_F(Controls, ThirdTapOnlyCounts) {
    Enter(Plain, WithDoubleJump);
    Play("tap\nuntil vy < 0\ntap\nexpect vy > 6\nuntil vy < 0\ntap\nexpect vy < 0");
}

TEST_F(Controls, SecondFingerAndHudButtonsDoNotReachHer) {
    Enter(Plain, WithGlide);
    Play("press\nwait 1.5");
    // The press from the script is still held here, so she has to go on falling at the speed of a
    // glide.
    EventQueue::NotifyOnPointerPress(5, {}, false, Time::GameTime(), false);
    EventQueue::NotifyOnPointerRelease(5, {}, false);
    driver->Step();
    EXPECT_NEAR(Heroine().Body().Velocity().y, Heroine().GlideYVelocity, 0.05f);

    Play("release\nwait 0.2\nexpect vy < -3\nuntil landed == true\nwait 0.5");
    Play("click Pause\nwait 1\nclick Resume\nuntil timeScale == 1\nwait 0.2\nexpect landed == true");
}

TEST_F(Controls, TeleportAfterADoubleJumpLeavesOneMore) {
    Enter(Plain, WithDoubleJump);
    Play("tap\nwait 0.2\ntap");
    // Both jumps are spent by now. After the teleport one tap lifts her again, and the next, still
    // in the air, does nothing.
    PlayerController::Teleport({30, 8, 0});
    Play("wait 0.1\nexpect x > 29.9\ntap\nexpect vy > 6\nuntil vy < 0\ntap\nexpect vy < 0");
}

class TestBubble final : public Component, public IBubble {
public:
    Transform& Centre() const override { return GetTransform(); }
    Vector2 Velocity() const override { return {0, 0}; }
    void Burst() override { ++Bursts; }

    int Bursts = 0;
};

TEST_F(Controls, BubbleEndsALongJumpAndHoldsHerUntilATap) {
    Enter(Plain, WithLongJump);
    auto& first = SceneObject::Create("First").AddComponent<TestBubble>();
    auto& second = SceneObject::Create("Second").AddComponent<TestBubble>();
    const Vector3 place = Heroine().Position() + Vector3(1, 3, 0);
    second.GetTransform().SetPosition(place);

    Play("press\nwait 0.1");
    Heroine().EnteredBubble(true, &first);
    // Entering the second bubble while the first holds her must burst the first exactly once and
    // bring her to the centre of the second, where letting go of the finger does not free her.
    Heroine().EnteredBubble(true, &second);
    Play("wait 1\nrelease\nwait 0.5");
    EXPECT_EQ(first.Bursts, 1);
    EXPECT_LT(glm::distance(Heroine().Position(), place), 0.01f);

    // The first tap gives no upward speed, and the one 0.1 s later jumps from the air. Together
    // they burst the bubble only once.
    Play("tap\nexpect vy <= 0\nwait 0.1\ntap\nexpect vy > 6");
    EXPECT_EQ(second.Bursts, 1);
}

TEST_F(Controls, BowFollowsItsTargetEitherWayAndReturns) {
    Enter(Plain);
    const Transform& pelvis = *Heroine().animController->Pelvis;
    const Quaternion rest = pelvis.LocalRotation();
    for (const float forward : {1.0f, -1.0f}) {
        PlayerController::SetPlayerDirectionReversed(forward < 0);
        const Vector3 direction = Normalized(Vector3(forward, 0.6f, 0));
        // The target is 1000 units off, so that her running hardly changes the direction to it
        // during the wait.
        Heroine().Attack(Heroine().Position() + direction * 1000.0f);
        Play("wait 0.4");
        EXPECT_GT(glm::dot(-pelvis.Up(), direction), 0.99f);
        Play("wait 2");
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(pelvis.LocalRotation(), rest)), 1, 1e-5f);
    }
}

} // namespace
} // namespace Sylva
