/*
 * Checks the timers, waits, time scale factors, pauses and fades of RoutineHandler and GameManager
 * by running frames of a fixed length. Callbacks append letters to the fixture's notes, so one
 * string shows which calls came and in what order. Time moves when a test runs frames, so whatever
 * is noted before that happened inside the call itself.
 */
#include "framework/runtime/routines/GameManager.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "support/EngineTest.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace Zeph {
namespace {

using testing::ElementsAre;

class Routines : public EngineTest {
protected:
    Routines() {
        // 1/64 is exact in binary, so sums of frame times carry no rounding error and a quarter of
        // a second is 16 whole frames.
        FrameSeconds = 1.0 / 64;
        RunFrames();
    }

    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    std::string notes;
};

TEST_F(Routines, DelayedCallsFireOnTimeAndInOrder) {
    RoutineHandler::Invoke(Note('a'), 2);
    RoutineHandler::Invoke(Note('b'), 1);
    RoutineHandler::Invoke(Note('c'), 1);
    RoutineHandler::Invoke(Note('x'), 1.5f, "dropped");
    RoutineHandler::Invoke(Note('y'), 0.7f, "dropped", false);
    RunSeconds(0.5);
    RoutineHandler::Invoke(Note('0'), 0);
    EXPECT_EQ(notes, "0");
    RoutineHandler::CancelMethodInvoke("dropped");
    RoutineHandler::CancelMethodInvoke("");

    // This leads to 0.95 s: y was due at 0.7 but is cancelled by its name, and b and c are due at
    // 1.
    RunSeconds(0.45);
    EXPECT_EQ(notes, "0");
    RunSeconds(1);
    EXPECT_EQ(notes, "0bc");
    RunSeconds(0.1);
    EXPECT_EQ(notes, "0bca");
}

TEST_F(Routines, ACallThatThrowsStrandsNobodyAndScaledCallsWaitOutAPause) {
    GameManager::Pause();
    RoutineHandler::ThrowException("late");
    RoutineHandler::Invoke(Note('u'), 1.5f);
    RoutineHandler::Invoke(Note('s'), 0.5f, "", false);
    RunSeconds(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("late"));
    EXPECT_EQ(notes, "u");

    GameManager::Resume();
    RunSeconds(0.6);
    EXPECT_EQ(notes, "us");
}

TEST_F(Routines, WaitsEndByTimeConditionOrClick) {
    EXPECT_FALSE(RoutineHandler::WaitForSeconds(0, true).IsRunning());
    RoutineHandler::WaitForAction([](bool) { return false; }, Note('a'));
    EXPECT_EQ(notes, "a");

    // Two and a half frames are up in the third frame.
    const RoutineHandle timed = RoutineHandler::WaitForSeconds(2.5f / 64, true);
    const RoutineHandle click = RoutineHandler::WaitForClick();
    RunFrames(2);
    EXPECT_TRUE(timed.IsRunning());
    RunFrames();
    EXPECT_FALSE(timed.IsRunning());
    EXPECT_TRUE(click.IsRunning());
    Input::PressKey(KeyCode::Return);
    RunFrames();
    EXPECT_FALSE(click.IsRunning());
}

TEST_F(Routines, TheTimeScaleIsTheProductOfTheFactors) {
    GameManager::AddTimeScaleModifier(10, 0.5f);
    GameManager::LerpTimeModifier(12, 1, 0.25f, 1, Note('e'));
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f * 0.625f);
    RunSeconds(1);
    GameManager::RemoveTimeScaleModifier(10);
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    EXPECT_EQ(notes, "e");
    GameManager::SetDefault();
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(Routines, ResumingDuringAResumeFadeEndsThePauseForGood) {
    GameManager::OnPause().Add(Note('p'));
    GameManager::OnResume().Add(Note('r'));
    GameManager::Resume();
    GameManager::Pause();
    GameManager::Pause();
    GameManager::Resume(1);
    RunSeconds(0.25);
    EXPECT_TRUE(GameManager::IsPaused());
    EXPECT_EQ(Time::TimeScale(), 0.25f);

    GameManager::Resume();
    // Two more frames show that the abandoned fade no longer writes the scale.
    RunFrames(2);
    EXPECT_EQ(Time::TimeScale(), 1);
    // The first Resume() came without a pause and the second Pause() during one, so neither is
    // noted.
    EXPECT_EQ(notes, "prr");
}

TEST_F(Routines, BulletTimeFadesHoldsAndComesBackOnUnpausedTime) {
    GameManager::BulletTime(0.2f, 0.5f, 2, nullptr, Note('e'));
    RunSeconds(0.25);
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 0.03f);
    RunSeconds(0.75);
    GameManager::Pause();
    RunSeconds(5);
    GameManager::Resume();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
    // The 2 seconds cover both fades: 0.5 down, 1 held, 0.5 back. The pause is left out, so this
    // ends at 1.75, halfway back up from 0.2 to 1.
    RunSeconds(0.75);
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 0.03f);
    RunSeconds(0.3);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(notes, "e");
}

TEST_F(Routines, ANewBulletTimeTakesOverTheSlowFactorAndPutsItLast) {
    GameManager::AddTimeScaleModifier(10, 0.1f);
    GameManager::BulletTime(0.3f, 0);
    GameManager::AddTimeScaleModifier(11, 0.7f);
    EXPECT_EQ(Time::TimeScale(), 0.1f * 0.3f * 0.7f);

    // Taken out and put back, the factor now multiplies last, which rounds differently.
    GameManager::BulletTime(0.3f, 0);
    EXPECT_EQ(Time::TimeScale(), 0.1f * 0.7f * 0.3f);
    GameManager::BulletTime(0.6f, 1);
    RunSeconds(0.5);
    // The new fade starts at the present 0.3, not at 1: halfway to 0.6 is 0.45, times the other
    // factors' 0.1 * 0.7.
    EXPECT_NEAR(Time::TimeScale(), 0.07f * 0.45f, 0.001f);
}

TEST_F(Routines, FrameCountersCloseWithTheExactEnd) {
    std::vector<float> up, down;
    GameManager::FrameEnumerator(2.5f / 64, [&](float time) { up.push_back(time * 64); });
    GameManager::BackwardFrameEnumerator(2.5f / 64, [&](float time) { down.push_back(time * 64); });
    RunFrames(5);
    // The third frame overshoots the 2.5 and is reported as it is; a last call then gives the
    // exact end. A callback therefore has to cope with values beyond it.
    EXPECT_THAT(up, ElementsAre(1, 2, 3, 2.5f));
    EXPECT_THAT(down, ElementsAre(1.5f, 0.5f, -0.5f, 0));
}

} // namespace
} // namespace Zeph
