/*
 * Queues presses and releases through Input and checks the touches that whole frames then report.
 * Phases that arrive faster than frames are handed out one per frame, so a short tap is not lost.
 */
#include "engine/input/Input.h"

#include "engine/Application.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TwoTapsWithinOneFrameAreSpreadOverFour) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press(7, {10, 20});
        Input::Release(7);
    }
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].Phase, phase);
        EXPECT_EQ(Input::Touches()[0].Position, Vector2(10, 20));
    }
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndAreCancelledInTheBackground) {
    Input::Press(50, {});
    Input::Press(60, {});
    RunFrames();
    Input::Release(50);
    RunFrames();
    Input::Press(70, {});
    RunFrames();
    // Finger 60 keeps id 1 and stays first in the list, while 70 takes the id 0 that 50 gave back.
    EXPECT_EQ(Input::Touches()[0].FingerId, 1);
    EXPECT_EQ(Input::Touches()[1].FingerId, 0);

    Application::SetPaused(true);
    Application::SetPaused(false);
    RunFrames();
    EXPECT_EQ(std::ranges::count(Input::Touches(), TouchPhase::Canceled, &Touch::Phase), 2);
}

} // namespace
} // namespace Engine
