/*
 * Runs the heroine ahead of the boss and checks the distance it keeps, its attacks at several
 * frame rates, and how a chase ends by exit, respawn or fall. Begin lays zones on plain ground and
 * returns with the chase under way; the tests then play scripts, or call the boss, its orbs and
 * its triggers directly. The boss is pooled out of sight rather than gone after a chase, so it is
 * looked up among inactive objects, while attacks are counted only when active.
 */
#include "engine/scene/Scenes.h"
#include "game/boss/MediumBossController.h"
#include "game/boss/MediumBossDarknessThrowOrb.h"
#include "game/boss/MediumBossHomingOrb.h"
#include "game/boss/MediumBossSpear.h"
#include "game/boss/MediumBossTriggers.h"
#include "game/heroine/HeroineTest.h"

namespace Sylva {
namespace {

class Chase : public HeroineTest {
protected:
    // Any error logged during a test fails it here, whatever its body checked.
    ~Chase() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    /// Returns once the chase is at full speed.
    void Begin(std::string_view zones = "", double framesPerSecond = 60) {
        Enter(Format("{0}\nboss 6\n{1}\nboss-exit 190", Plain, zones), Beginner, framesPerSecond);
        Play("until x > 14");
    }

    template <class T>
    static size_t Count() {
        return Scenes::FindComponents<T>().size();
    }

    // Inactive ones are included because a respawn switches the boss off, and tests ask about it
    // in that state.
    static MediumBossController& Boss() {
        return *Scenes::FindComponents<MediumBossController>(/*includeInactive*/ true).at(0);
    }
    // Positive while she is ahead of the boss.
    static float Lead() { return Heroine().Position().x - Boss().GetTransform().Position().x; }
};

TEST_F(Chase, ItStaysCloseBehindOverGapAndSlopeThenFallsBack) {
    Enter("ground -14 56 0\nstart 0\nboss 6\nboss-throw 30\nboss-jump 55.6\nground 58.5 70 0\nground 70 78 0 2\n"
          "ground 78 140 2\nboss-exit 88\nend 130");
    float nearest = Infinity;
    float furthest = 0;
    // The condition is polled as the game runs, so it doubles as the place where the smallest and
    // largest lead are recorded.
    const auto runTo = [&](float x) {
        const auto isThere = [&] {
            nearest = std::min(nearest, Lead());
            furthest = std::max(furthest, Lead());
            return Heroine().Position().x > x;
        };
        ASSERT_TRUE(driver->Until(isThere, 20));
    };

    // The lead is measured only from here on, leaving out the start of the chase.
    Play("until x > 7");
    runTo(55.4f);
    // The ground ends at 56 and goes on at 58.5, so she has to jump just before the edge.
    Play("tap");
    runTo(87);
    EXPECT_GT(nearest, 5.5);
    EXPECT_LT(furthest, 8);

    // The exit at 88 makes the boss drop back; before it the lead stayed under 8.
    Play("until x > 115");
    EXPECT_GT(Lead(), 15);
}

class ChaseAtFrameRate : public Chase, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Boss, ChaseAtFrameRate, testing::Values(30, 60, 144));

TEST_P(ChaseAtFrameRate, EarlyAndLateThrowsHitHerUnlessSheJumps) {
    Begin("boss-throw 12\nboss-throw 40\nboss-throw 100", GetParam());
    // The throw at 12 hits and leaves 3 health. She jumps the one from 40 at 49 and keeps 3, and
    // the one from 100 hits again and leaves 2.
    Play("until x > 30\nexpect health == 3");
    Play("until x > 49\ntap\nuntil x > 60\nexpect health == 3");
    Play("until x > 120\nexpect health == 2");
}

TEST_F(Chase, ARespawnClearsItAwayAndTheTriggerStartsItAfresh) {
    Begin("boss-throw 12");
    Play("until health == 3");
    // The orb is used up by the hit and leaves one patch of darkness, which the respawn then has
    // to clear.
    EXPECT_EQ(Count<MediumBossSpawnableDarkness>(), 1);
    EXPECT_EQ(Count<MediumBossDarknessThrowOrb>(), 0);

    Heroine().OnGameRestarted(/*needKill*/ true);
    Play("until dead == false");
    EXPECT_FALSE(Boss().IsActiveAndEnabled());
    EXPECT_EQ(Count<MediumBossSpawnableDarkness>(), 0);

    ASSERT_TRUE(driver->Until([] { return Boss().IsActiveAndEnabled(); }, 10));
    EXPECT_NEAR(Boss().GetTransform().Position().x, -1, 0.2);
}

TEST_F(Chase, StartingItAgainDoesNotPileUpMovement) {
    Begin();
    Boss().InitialPosition = Boss().GetTransform().Position();
    Boss().StartBossFight();

    // Releasing cancels one job of a kind; another would go on steering.
    Boss().Release();
    // With the velocity at zero, a steering job left over from the first start would set the boss
    // moving again within the wait.
    Boss().Body().SetVelocity({0, 0});
    Play("wait 0.2");
    EXPECT_EQ(Boss().Body().Velocity().x, 0);
}

TEST_F(Chase, ABossThatFallsOutOfTheLevelEndsTheChase) {
    Begin();
    Boss().GetTransform().SetPosition({-20, 0, 0});
    // The drop in speed shows that her boss phase has ended with the chase; the next test keeps
    // that phase on and sees her above 4.4.
    Play("wait 4\nexpect vx < 3.6");
    EXPECT_FALSE(Boss().IsActiveAndEnabled());
}

TEST_F(Chase, TheExitTriggerDoesNothingInALevelWithoutABoss) {
    Enter(Plain);
    // Set by hand, as there is no boss to start it. The exit has to leave it alone, so she keeps
    // the higher speed.
    Heroine().SetBossPhase(true);
    SceneObject::Create("Exit").AddComponent<MediumBossExitTrigger>().OnTriggerEnter2D(
        *Heroine().GetComponent<Collider2D>());
    Play("wait 3\nexpect vx > 4.4");
}

TEST_F(Chase, ItDoesNotAttackTheDead) {
    using enum MediumBossBehaviourModifier::ModifyOptions;
    Begin();
    Heroine().OnGameRestarted(/*needKill*/ true);
    auto& zone = SceneObject::Create("Zone").AddComponent<MediumBossBehaviourModifier>();
    zone.FloatValue = 12;
    // Both attacks are asked for while she is dead. A throw would leave an orb, and a jump would
    // show as upward speed.
    for (const auto option : {AttackThrowDarkness, Jump}) {
        zone.SelectedModifyOption = static_cast<int>(option);
        zone.OnMediumBossTriggerEnter(Boss());
    }

    // Still there, before her respawn hides it.
    Play("wait 0.1");
    ASSERT_TRUE(Boss().IsActiveAndEnabled());
    EXPECT_EQ(Count<MediumBossDarknessThrowOrb>(), 0);
    EXPECT_LT(Boss().Body().Velocity().y, 1);
}

TEST_F(Chase, TheHomingOrbFindsHerAndLeavesDarkness) {
    Begin();
    MediumBossHomingOrb::SpawnOrb(*Boss().BossLeftHand, *Boss().BossRightHand, Heroine(), 10, 0.6f);
    Play("until health == 3 3");
    EXPECT_EQ(Count<MediumBossHomingOrb>(), 0);
    EXPECT_EQ(Count<MediumBossSpawnableDarkness>(), 1);
}

TEST_F(Chase, TheSpearHangsThenLandsOneSecondAheadOfHer) {
    Begin();
    const Ref spear = MediumBossSpear::Spawn(Boss().GetTransform(), {0, 3, 0}, Heroine(), 0.5f);
    Play("wait 0.5");
    EXPECT_NEAR(spear->GetTransform().Position().y, 4.5, 0.2);

    // Taken now, because she keeps running: one second at her speed from here is where the spear
    // must come down 0.85 s later.
    const float aim = Heroine().Position().x + Heroine().MoveSpeed;
    Play("wait 0.85");
    EXPECT_FALSE(spear->IsActiveAndEnabled());
    EXPECT_NEAR(spear->GetTransform().Position().x, aim, 0.2);
}

} // namespace
} // namespace Sylva
