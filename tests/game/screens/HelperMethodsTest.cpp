/*
 * Checks the helpers that write out a time span, fly an icon along a curve and let an object
 * pulse. The flight and the pulse run as routines, one step per frame, and the tests compare the
 * positions and scales of single frames with the formula behind the motion. Frame counts therefore
 * stand for time, with 60 frames to a second.
 */
#include "support/EngineTest.h"

#include "engine/ui/RectTransform.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "game/GameComponents.h"
#include "game/screens/SylvaHelperMethods.h"

namespace Sylva {
namespace {

TEST(ReadableTime, WritesEachPartThatIsThereOfTheSpansLength) {
    const TimeSpan span = TimeSpan::FromSeconds(24 * 3600 + 5 * 60 + 3);
    // The first pair fixes the type for the bare braces after it. A part that is 0 is left out,
    // such as the hours of the first span; a negative span reads like a positive one, less than a
    // second is "0", and hours alone keep their trailing space.
    for (const auto& [seconds, text] : {std::pair{span.TotalSeconds(), "1d 5m 3s"},
                                        {-span.TotalSeconds(), "1d 5m 3s"},
                                        {0.0, "0"},
                                        {0.4, "0"},
                                        {2 * 3600.0, "2h "},
                                        {59.0, "59s"}}) {
        EXPECT_EQ(SylvaHelperMethods::ToReadableString(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
}

class HelperMethods : public EngineTest {
protected:
    // The scenes below name CirclePulsator in their JSON, so the game's components are registered
    // first.
    HelperMethods() { RegisterGameComponents(); }

    static RectTransform& Rect(float x) {
        SceneObject& object = Make(R"({"components": {"RectTransform": {}}})");
        object.GetTransform().SetPosition({x, 0, 0});
        return RectTransform::Of(object);
    }
};

TEST_F(HelperMethods, AFlightDipsOnItsWayAndEndsBackAtItsStartOnlyIfItsTargetLasts) {
    RectTransform& icon = Rect(0);
    RectTransform& counter = Rect(100);
    int finished = 0;
    RoutineHandler::Run(SylvaHelperMethods::MoveTransformOnCurve(icon, counter, 1, [&finished] { ++finished; }));

    Vector3 lowest(0);
    int frames = 0;
    // The limit of 70 frames ends the loop even if the callback does not come.
    for (; finished == 0 && frames < 70; ++frames) {
        RunFrames();
        if (icon.GetTransform().Position().y < lowest.y) lowest = icon.GetTransform().Position();
    }
    EXPECT_NEAR(frames * FrameSeconds, 1, 4 * FrameSeconds) << "a flight of a second";
    // The bend is largest a little before the middle of the time: 0.3 of the length, times sin(t) (1 - t) at t 0.48.
    EXPECT_NEAR(lowest.y, -0.3f * 100 * std::sin(0.48f) * 0.52f, 0.05f);
    // The way across is eased by 3t² - 2t³, which is about 47 at t 0.48. The icon moves some 2.5
    // per frame there, so the tolerance is wider than for the height.
    EXPECT_NEAR(lowest.x, 100 * (3 * 0.48f * 0.48f - 2 * 0.48f * 0.48f * 0.48f), 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(icon.GetTransform().Position(), Vector3(0));
    EXPECT_FALSE(icon.GetSceneObject().IsActiveSelf());

    // A flight of no time would divide by 0.
    RoutineHandler::Run(SylvaHelperMethods::MoveTransformOnCurve(icon, counter, 0, [&finished] { ++finished; }));
    RunFrames(3);
    // Even a flight without duration reports its end, once.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(icon.GetTransform().Position(), Vector3(0));

    RoutineHandler::Run(SylvaHelperMethods::MoveTransformOnCurve(icon, counter, 1, [&finished] { ++finished; }));
    RunFrames(20);
    // The icon goes in the middle of its flight. The routine must stop without calling back, so
    // the count stays at 2 although the full second passes.
    Destroy(icon.GetSceneObject());
    RunFrames(60);
    EXPECT_EQ(finished, 2);
}

TEST_F(HelperMethods, APulseSwellsForItsDurationShrinksAsLongAndStartsAgainWhenEnabled) {
    SceneObject& marker = Make(R"({"components": {"CirclePulsator": {
        "pulseDuration": 0.5, "StartScale": [1, 1, 1], "TargetScale": [2, 3, 1]}}})");
    const Transform& transform = marker.GetTransform();
    // A quarter of a sine wave up in 30 frames, and the next quarter down, from the first frame that it moves in.
    const auto expected = [](int frame) {
        // At frame 30 the sine is 1 and the scale (2, 3, 1); at frame 60 it is back at (1, 1, 1).
        // The absolute value turns the negative half into another swell.
        const float swell = std::abs(std::sin(static_cast<float>(frame) * Pi / 60));
        return Vector3(1 + swell, 1 + 2 * swell, 1);
    };
    // Looks for the first frame that changes the scale, within three, so that the count below
    // begins with the motion.
    for (int wait = 0; wait < 3 && transform.LocalScale() == Vector3(1); ++wait) {
        RunFrames();
    }
    for (int frame = 1; frame <= 150; ++frame) {
        ASSERT_NEAR(glm::distance(transform.LocalScale(), expected(frame)), 0, 0.002f) << frame;
        RunFrames();
    }

    // After two and a half swings the object is near its largest, so a scale that stands still
    // differs clearly from the start scale that enabling restores.
    marker.SetActive(false);
    const Vector3 stopped = transform.LocalScale();
    RunFrames(10);
    EXPECT_EQ(transform.LocalScale(), stopped);
    marker.SetActive(true);
    // No frame runs in between, so the reset has to happen within SetActive itself.
    EXPECT_EQ(transform.LocalScale(), Vector3(1));

    // A pulse of no time would never yield.
    const SceneObject& still = Make(R"({"scale": [2, 2, 2], "components": {"CirclePulsator": {"pulseDuration": 0}}})");
    RunFrames(2);
    EXPECT_EQ(still.GetTransform().LocalScale(), Vector3(2));
}

} // namespace
} // namespace Sylva
