/*
 * Checks overlay canvases, a size fitter, sliding and fading elements, a pulse, tweens and a disc
 * painter by their state after a set number of frames. Elements and tweens do their first step
 * inside show() or SetAmount() and the rest as frames run, so a test counts that step along with
 * its frames. Callbacks made by Note append to one string, which shows both which of them ran and
 * how often.
 */
#include "UITest.h"

#include "engine/base/Time.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/uitools/ContentSizeFitterMax.h"
#include "framework/content/uitools/HerpElement.h"
#include "framework/content/uitools/SharedInputModule.h"
#include "framework/content/uitools/Tween.h"
#include "framework/content/uitools/UIPulsing.h"

namespace Zeph {
namespace {

class Widgets : public UITest {
protected:
    HerpElement& Element(const std::string& settings) {
        return *Show(R"({"components": {"RectTransform": {}, "HerpElement": {)" + settings + "}}}")
                    .GetComponent<HerpElement>();
    }

    // The callback holds the fixture by pointer and the entry by value, so it may run long after
    // this call returned but not after the test has ended.
    HerpElement::Action Note(std::string entry) {
        return [this, entry] { notes += entry + ' '; };
    }

    std::string notes;
};

// The second argument picks the axis: true scales by width, 2400 / 1366, and false by height, 1080
// / 768 = 1.40625. Both canvases share layer 10, so the axis has to be part of what tells them
// apart.
TEST_F(Widgets, EachRequestHasOneCanvasScaledByItsOwnAxis) {
    Screen::SetSize(2400, 1080);
    Canvas& byWidth = OverlayCanvas::Get(10, true, true);
    Canvas& byHeight = OverlayCanvas::Get(10, false, true);
    EXPECT_EQ(&OverlayCanvas::Get(10, true, true), &byWidth);
    EXPECT_FLOAT_EQ(byWidth.ScaleFactor(), 2400 / 1366.0f);
    EXPECT_FLOAT_EQ(byHeight.ScaleFactor(), 1.40625f);

    Screen::SetSize(1366, 768);
    RunFrames();
    EXPECT_EQ(byHeight.GetRectTransform().Size(), Vector2(1366, 768));
}

TEST_F(Widgets, AFitterStopsAtItsMaximumOnlyWhenAskedTo) {
    auto& fitter = *Show(R"({"components": {"LayoutElement": {"preferredSize": [800, 10]},
        "ContentSizeFitterMax": {"horizontalFit": "PreferredSize", "maxWidth": 600}}})")
                        .GetComponent<ContentSizeFitterMax>();
    // The preferred width of 800 is cut to the maximum of 600.
    EXPECT_EQ(fitter.GetRectTransform().Size().x, 600);
    // This mode lifts the maximum but still follows the preferred width, and the new size is there
    // without a frame in between.
    fitter.SetHorizontalFit(ContentSizeFitterMax::FitMode::Unconstrained);
    EXPECT_EQ(fitter.GetRectTransform().Size().x, 800);
}

TEST_F(Widgets, AnElementSlidesInWhileTimeStandsStill) {
    HerpElement& element = Element(R"("Direction": "Left", "Duration": 0.5, "VisiblePosition": [10, 20])");
    EXPECT_FALSE(element.GetSceneObject().IsActiveSelf());
    // Nothing would move if the element ran on game time.
    Time::SetTimeScale(0);

    element.show(Note("shown"));
    // A second show during the first joins the run under way and its callback is dropped, so only
    // "shown" is noted.
    element.show(Note("joined"));
    RunFrames(14);
    // Half the time has passed, and the easing has covered 80 percent of the way. What is left of
    // the canvas width is 0.2 * 1366 = 273.2.
    EXPECT_NEAR(element.GetRectTransform().AnchoredPosition().x, 10 - 273.2f, 0.1f);
    RunFrames(17);
    EXPECT_EQ(element.GetRectTransform().AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(notes, "shown ");
}

TEST_F(Widgets, AHideCancelsAShowAndTakesOnlyTheWayBack) {
    HerpElement& element = Element(R"("Duration": 1)");
    // The element is still inactive, so there is nothing to hide and this callback never runs.
    element.hide(false, Note("inactive"));
    element.show(Note("shown"));
    RunFrames(9);
    element.hide(false, Note("hidden"));
    // A whole hide would take a second. Twelve frames are enough because the way back is only as
    // long as the part of the show that was done.
    RunFrames(12);
    EXPECT_EQ(notes, "hidden ");
    EXPECT_FALSE(element.GetSceneObject().IsActiveSelf());

    element.show(Note("destroyed"));
    Destroy(element.GetSceneObject());
    // Twice the duration passes, so a run that outlived its object would have noted "destroyed" by
    // now.
    RunSeconds(2);
    EXPECT_EQ(notes, "hidden ");
}

TEST_F(Widgets, AnElementRisesOrDropsByTheHeightOfItsCanvasAndFadesEvenly) {
    // The canvas is 768 units high, whatever travel the element was given.
    const std::string timing = R"("Duration": 0.5, "VisiblePosition": [10, 20], "ReferenceResolution": [0, 100])";
    HerpElement& rising = Element(R"("Direction": "Up", )" + timing);
    HerpElement& dropping = Element(R"("Direction": "Down", )" + timing);
    HerpElement& fading = Element(R"("Direction": "Fade", )" + timing);
    const auto y = [](const HerpElement& element) { return element.GetRectTransform().AnchoredPosition().y; };
    const auto alpha = [&] { return fading.GetComponent<CanvasGroup>()->Alpha; };
    for (HerpElement* each : {&rising, &dropping, &fading}) {
        each->show();
    }
    RunFrames(14);
    // Up means that the element comes from above its place and Down from below. Halfway through
    // the time a fifth of the way is left, 153.6 units, so they stand at 173.6 and -133.6.
    EXPECT_NEAR(y(rising), 20 + 0.2f * 768, 0.1f);
    EXPECT_NEAR(y(dropping), 20 - 0.2f * 768, 0.1f);
    EXPECT_NEAR(alpha(), 0.5f, 1e-5f) << "a fade is not eased";
    // With the first 14 frames this makes 31, just past the half second, so the places must match
    // exactly.
    RunFrames(17);
    EXPECT_EQ(rising.GetRectTransform().AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(dropping.GetRectTransform().AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(alpha(), 1);

    fading.hide();
    RunFrames(31);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(fading.GetSceneObject().IsActiveSelf());
}

TEST_F(Widgets, AnElementOffAnyCanvasKeepsItsTravelUntilItFindsOne) {
    HerpElement& element = *Make(R"({"components": {"RectTransform": {}, "HerpElement": {"Direction": "Up",
        "Duration": 0.5, "ReferenceResolution": [0, 100]}}})")
                                .GetComponent<HerpElement>();
    RunFrames();
    element.show();
    RunFrames(14);
    // Without a canvas the height of 100 from ReferenceResolution is the travel, and a fifth of it
    // is left. The missing parent is reported as one error.
    EXPECT_NEAR(element.GetRectTransform().AnchoredPosition().y, 0.2f * 100, 0.1f);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Dont have parent : ")));

    element.hide();
    RunFrames(31);
    // The travel is looked up again for the next show, so it now comes from the canvas height of
    // 768 instead of the 100 used before.
    element.GetTransform().SetParent(&OverlayCanvas::Get(0, false, true).GetTransform(), false);
    element.show();
    RunFrames(14);
    EXPECT_NEAR(element.GetRectTransform().AnchoredPosition().y, 0.2f * 768, 0.1f);
}

TEST_F(Widgets, APulseBreathesEvenlyAboutTheWidthItStartedWith) {
    SceneObject& object =
        Show(R"({"scale": [2, 1, 1], "components": {"RectTransform": {}, "UIPulsing": {"Amp": 0.1}}})");
    const Transform& pulsed = object.GetTransform();
    // Both start outside the possible range, so the first frame replaces them.
    float least = 10;
    float most = 0;
    // Longer than one breath, which takes pi / 3 seconds.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        const Vector3 scale = pulsed.LocalScale();
        // The object started with a height of 1, but the pulse gives it the same scale as the
        // width. Depth is left alone.
        EXPECT_EQ(scale.x, scale.y);
        EXPECT_EQ(scale.z, 1);
        least = std::min(least, scale.x);
        most = std::max(most, scale.x);
    }
    // An Amp of 0.1 swings a tenth of the starting width of 2 to either side, from 1.8 to 2.2.
    EXPECT_NEAR(least, 1.8f, 0.02f);
    EXPECT_NEAR(most, 2.2f, 0.02f);

    // It breathes in game time unless it is told otherwise.
    UIPulsing& pulsing = *object.GetComponent<UIPulsing>();
    Time::SetTimeScale(0);
    const float held = pulsed.LocalScale().x;
    RunFrames(5);
    EXPECT_EQ(pulsed.LocalScale().x, held);
    pulsing.Unscaled = true;
    RunFrames(5);
    EXPECT_NE(pulsed.LocalScale().x, held);

    // Disabling puts back the whole starting scale at once, including the height that the pulse
    // had overwritten.
    pulsing.SetEnabled(false);
    EXPECT_EQ(pulsed.LocalScale(), Vector3(2, 1, 1));
}

TEST_F(Widgets, AnElementWithoutADurationFinishesInAFrameOfNoLength) {
    // The JSON gives no duration either, so progress taken as time over duration would be 0 / 0.
    // The element must still reach its full scale and call back before show() returns.
    FrameSeconds = 0;
    HerpElement& element = Element(R"("Direction": "Fall")");
    element.show(Note("shown"));
    EXPECT_EQ(notes, "shown ");
    EXPECT_EQ(element.GetTransform().LocalScale(), Vector3(1));
}

TEST_F(Widgets, ATweenCountsToItsAmountWithoutPassingIt) {
    RunFrames();
    auto tween = IntTween::Get();
    std::vector<int> shown;
    tween->OnRepaint = [&shown](int value, int) { shown.push_back(value); };
    tween->OnFinish = Note("finished");

    tween->SetAmount(1);
    EXPECT_THAT(shown, testing::ElementsAre(1)) << "a step of one ends on the new amount";

    // A run that is cancelled must not swallow the next one of the same frame.
    tween->SetAmount(20);
    // No frame has run since the first SetAmount, so all three runs fall into the same frame.
    tween->Stop();
    shown.clear();
    notes.clear();
    tween->SetAmount(10);
    RunSeconds(2);
    // The next run starts from 20, the amount of the cancelled run, and counts down to 10. Sorting
    // by greater allows repeated values but no step back up.
    EXPECT_EQ(shown.front(), 20);
    EXPECT_EQ(shown.back(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater()));
    EXPECT_EQ(notes, "finished ");

    // Release empties the handle it is given, so the address is kept to show that the pool hands
    // the same tween out again.
    const IntTween* const released = tween.get();
    IntTween::Release(tween);
    EXPECT_FALSE(tween);
    EXPECT_EQ(IntTween::Get().get(), released);
}

TEST_F(Widgets, AFractionalTweenStopsWhereItIsShown) {
    RunFrames();
    const auto tween = FloatTween::Get();
    float shown = 0;
    tween->OnRepaint = [&shown](float value, float) { shown = value; };
    tween->OnFinish = Note("finished");
    tween->SetAmount(1);
    // SetAmount has already shown the first small step, and the tween must stay there once it is
    // stopped.
    EXPECT_NEAR(shown, 0.05f, 1e-4f);
    tween->Stop();
    RunSeconds(1);
    EXPECT_NEAR(shown, 0.05f, 1e-4f);

    tween->SetAmount(0.5f);
    RunSeconds(4);
    EXPECT_NEAR(shown, 0.5f, 1e-3f);
    // Only the second run gets to its end, so the stopped one must not have called OnFinish.
    EXPECT_EQ(notes, "finished ");
}

TEST_F(Widgets, ADiscIsCutOffAtTheEdgeOfItsTexture) {
    Texture texture(8, 8);
    SharedInputModule::Circle(texture, 0, 0, 3, Color::White());
    // White sets all four channels of a texel to 255, hence the division. The centre lies in the
    // corner, so only a quarter of the disc is on the texture. The sum fits columns 0 to 3 whose
    // heights, the root of 9 - x * x rounded up, are 3, 3, 3 and 0, each plus the middle row.
    EXPECT_EQ(std::ranges::count(texture.Texels(), 255) / 4, 4 + 4 + 4 + 1);
}

} // namespace
} // namespace Zeph
