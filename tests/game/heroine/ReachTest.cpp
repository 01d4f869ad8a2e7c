#include "game/events/EventQueue.h"
#include "game/heroine/HeroineTest.h"

namespace Sylva {
namespace {

/// Every level is built around these measures, which docs/levels.md lists.
class Reach : public HeroineTest, public testing::WithParamInterface<int> {
protected:
    /// Notes the highest point that she is announced at.
    struct Altimeter final : IPlayerPositionChangedListener {
        void OnPositionChanged(Vector3 pos) override { Highest = std::max(Highest, pos.y); }
        float Highest = 0;
    };

    /// The distance and the height of the flight that a script starts, until her feet are back on the ground.
    Vector2 Fly(const std::string& script) {
        Altimeter altimeter;
        EventQueue::PlayerPositionChangedListeners().Add(&altimeter);
        driver->Step();
        const Vector3 from = Heroine().Position();
        Play(script + "\nuntil landed == false\nuntil vy < 0");
        driver->Until([&] { return Heroine().Position().y < from.y + 0.01f; }, 10);
        const Vector2 reach(Heroine().Position().x - from.x, altimeter.Highest - from.y);
        Play("wait 1.5");
        return reach;
    }

    static testing::Matcher<Vector2> About(float distance, float height, float spread) {
        return testing::Truly([=](Vector2 reach) {
            return std::abs(reach.x - distance) < 2 * spread && std::abs(reach.y - height) < spread;
        });
    }

    /// As long as a finger stays down for a tap.
    const std::string tap = "press\nwait 0.09\nrelease\n";
};

INSTANTIATE_TEST_SUITE_P(Rates, Reach, testing::Values(30, 60, 144));

TEST_P(Reach, JumpAndDoubleJump) {
    Enter(Plain, WithDoubleJump, GetParam());
    EXPECT_THAT(Fly("tap"), About(3.75f, 1.86f, 0.1f));
    EXPECT_THAT(Fly(tap), About(3.85f, 2, 0.15f));
    EXPECT_THAT(Fly(tap + "until vy < 0\n" + tap), About(6.7f, 4, 0.3f));
}

TEST_P(Reach, LongJump) {
    Enter(Plain, WithLongJump, GetParam());
    const std::string hold = "press\nwait 0.4\nrelease\n";
    EXPECT_THAT(Fly(tap), About(4.2f, 2.3f, 0.15f));
    EXPECT_THAT(Fly(hold), About(5.5f, 3.8f, 0.2f));
    EXPECT_THAT(Fly(hold + "until vy < 0\n" + tap), About(8.2f, 5.8f, 0.3f));
}

TEST_P(Reach, Glide) {
    Enter(Plain, WithGlide, GetParam());
    EXPECT_THAT(Fly("press"), About(14.8f, 3.4f, 0.15f));
}

TEST_P(Reach, CameraKeepsHerStillOnTheScreenOverSeams) {
    Enter("ground -10 20 0\nground 20 23 0\nground 23 60 0\nstart 0\nend 55", Beginner, GetParam());
    Play("until x > 15");
    const Vector3 place = View().WorldToScreenPoint(Heroine().Position());
    while (Heroine().Position().x < 30) {
        driver->Step();
        ASSERT_LT(glm::distance(View().WorldToScreenPoint(Heroine().Position()), place), 0.25f);
    }
}

} // namespace
} // namespace Sylva
