/*
 * Follows her from the wait before the first tap through damage, deaths, respawns and a reload of
 * the level, and checks what is seen, heard and counted. Deaths are brought about with
 * NotifyOnGameRestarted rather than by a hazard, and a script then lets the game run on. Every
 * test built on Life also fails if an error was logged by its end.
 */
#include "engine/graphics/RendererGroup.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/heroine/AnimController.h"
#include "game/heroine/HeroineTest.h"
#include "game/heroine/PlatformController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/PauseGUIController.h"

namespace Sylva {
namespace {

// The requirement is false both when Statics is missing and when it is not accessible from here.
// The assertion below therefore stops the build once PlayerController makes it public.
template <class T>
concept ReachesWhatItKeepsForTheProcess = requires {
    T::Statics();
};
// Her health and the rest are hers to change; others go through what she offers.
static_assert(!ReachesWhatItKeepsForTheProcess<PlayerController>);

class Life : public HeroineTest {
protected:
    // Runs before the members of the base are destroyed, so the driver still exists and errors
    // from its destruction are not counted.
    ~Life() override { EXPECT_EQ(Log::ErrorCount(), 0); }
};

TEST_F(Life, SheIsSeenAtTheStartBeforeTheFirstTapAndSetsOffFromThere) {
    Load(Plain);
    const AnimController& figure = *Heroine().animController;
    Play("wait 1");
    EXPECT_TRUE(figure.GetComponent<RendererGroup>()->IsVisible());
    const Vector3 waitingAt = figure.GetTransform().Position();

    Play("click Start\nwait 0.9\nexpect vx == 0");
    EXPECT_TRUE(figure.animator->IsInState(0, "float"));

    Play("until vx > 0 1");
    // The figure has to set off from where it was seen waiting, without a visible leap to her
    // starting point.
    EXPECT_LT(glm::distance(figure.GetTransform().Position(), waitingAt), 0.05f);
    Play("until landed == true 1\nwait 0.1");
    EXPECT_TRUE(figure.animator->IsInState(0, "run"));
    EXPECT_FALSE(figure.animator->UsesUnscaledTime);
    EXPECT_EQ(figure.GetTransform().Position(), Heroine().Position());
}

TEST_F(Life, AFirstAppearancePastACheckpointOffersNoContinue) {
    // She appears at 40, past the tree at 20, without having died. That must not be taken for a
    // return to a checkpoint.
    Enter("ground -10 300 0\nstart 0\ntree 20\nspawn 40\nend 290");
    Play("expect screens lacks OutOfLivesGUIController\nexpect x > 40\nexpect deaths == 0");
}

TEST_F(Life, ABrushWithDarknessShowsForAWhileAndLeavesNoStain) {
    Enter("ground -10 100 0\nstart 0\ndarkness 8\nend 90", Beginner);
    const RendererGroup& figure = *Heroine().animController->GetComponent<RendererGroup>();
    Play("until health == 3\nwait 0.15");
    EXPECT_LT(figure.Tint.g, 0.5f);
    Play("wait 1");
    // Compared exactly, so the fade has to end on 1 and not merely near it.
    EXPECT_EQ(figure.Tint.g, 1);
}

TEST_F(Life, DeathEndsTheSoundOfAGlide) {
    Enter(Plain, WithGlide);
    Play("press\nwait 0.6");
    ASSERT_TRUE(IsHeard("parachute"));
    EventQueue::NotifyOnGameRestarted(true);
    Play("wait 0.2");
    EXPECT_FALSE(IsHeard("parachute"));
}

TEST_F(Life, ComingBackToTheSamePlaceIsNotBeingStuck) {
    // Her frames then outnumber the steps of physics, so the first of a life can find her unmoved.
    Enter("ground -10 100 0\nstart 0\ndarkness 8\nend 90", Beginner, 1000);
    Play("until health == 3");
    for (int deaths = 1; deaths <= 4; ++deaths) {
        EventQueue::NotifyOnGameRestarted(true);
        // Slow motion stretches the wait for her respawn beyond the time between two checks.
        Time::SetTimeScale(0.1f);
        // Each pass may add one death. A respawn mistaken for being stuck would add another and
        // break the count.
        Play(Format("until dead == false 10\nwait 0.5\nexpect deaths == {0}", deaths));
    }
}

TEST_F(Life, APauseInTheFrameOfARespawnStillHoldsTheGame) {
    struct Pauser final : IPlayerDirectionReversedListener {
        // The first step of a respawn.
        void OnPlayerDirectionReversed(bool) override { PauseGUIController::currentGUI->ShowGUI(true); }
    } pauser;
    Enter(Plain);
    EventQueue::PlayerDirectionReversedListeners().Add(&pauser);
    // The respawn announces her direction, and the listener opens the pause in the middle of it.
    // The time scale must still be 0 a second later, so nothing in the rest of the respawn may set
    // it back to 1.
    EventQueue::NotifyOnGameRestarted(true);
    Play("until dead == false\nwait 1\nexpect timeScale == 0\nclick Resume\nuntil timeScale == 1 1");
}

TEST_F(Life, TheCountOfDeathsStopsAtTheLargestNumber) {
    Enter(Plain);
    // Adding one more would overflow a signed int, which is undefined behaviour, so the count has
    // to stay where it is.
    SylvaDataController::SetTotalDeathCount(std::numeric_limits<int>::max());
    EventQueue::NotifyOnGameRestarted(true);
    EXPECT_EQ(SylvaDataController::GetTotalDeathCount(), std::numeric_limits<int>::max());
}

TEST_F(Life, TheCameraForgetsThePlatformsOfTheLastLevel) {
    Enter(Plain);
    const std::vector<Vector2> platforms = PlatformController::PositionValues();
    ASSERT_FALSE(platforms.empty());
    AppController::Instance().LoadLevel(Beginner);
    // Waits for the loading to begin before waiting for its end; otherwise the second condition
    // could hold at once, with the old level still in place. Positions kept from the first load
    // would then make the list longer.
    Play("until loading == true\nuntil loading == false");
    EXPECT_EQ(PlatformController::PositionValues(), platforms);
}

} // namespace
} // namespace Sylva
