/*
 * Sends touches and key presses through the event system and checks what the widgets on real
 * canvases report. Most tests build a root object from JSON that carries a Diary and name
 * Diary.Note as the callback, so a click or a value change ends up as text in its Entries. Noted
 * takes that text away as it reads it, so an expectation covers what happened since the last
 * reading. Finger positions count from the middle of the screen, while the points given to
 * BaseRaycaster are screen pixels.
 */
#include "UITest.h"

#include "engine/base/Format.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PressableControls.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/content/uitools/PointerEventsHandler.h"
#include "framework/content/uitools/ZephInput.h"

namespace Zeph {
namespace {

// A click on the diary's own object notes the click count and a button notes its letter, so the
// text tells which of the two was hit.
struct Diary final : Component, IPointerClickHandler {
    static constexpr std::string_view TypeName = "Diary";
    static void Describe(Fields<Diary>& fields) { fields.Method("Note", &Diary::Note); }

    void Note(const std::string& entry) { Entries += entry + ' '; }
    void OnPointerClick(PointerEventData& pointer) override { Note(std::to_string(pointer.ClickCount)); }

    std::string Entries;
};

class Touches : public UITest {
protected:
    // The JSON below names Diary as a component, so the type has to be known before a test builds
    // anything.
    Touches() { ComponentTypes::Register<Diary>(); }

    static std::string Hittable(Vector2 size) {
        // Doubled braces are escapes that come out as single ones, which leaves {0} and {1} as the
        // only places to fill in.
        return Format(R"("RectTransform": {{"size": [{0}, {1}]}}, "Image": {{}}, "UIRaycastReceiver": {{}})", size.x,
                      size.y);
    }

    /// A 100-unit button that notes its name.
    static std::string Key(const std::string& name, float x) {
        // The raw string before the name ends at the first parenthesis followed by a quote, so the
        // opening parenthesis of the call belongs to it and the closing one comes from the last
        // piece. For A the handler reads /:Diary.Note(A).
        return R"({"name": ")" + name + R"(", "position": [)" + ToText(x) + R"(, 0], "components": {)" +
               Hittable({100, 100}) + R"(, "ButtonAnimator": {}, "Button": {"onClick": "/:Diary.Note()" + name +
               ")\"}}}";
    }

    SceneObject& ShowWithDiary(const std::string& components, const std::string& children) {
        // A comma already follows the diary, so components must name at least one component. The
        // children may be empty.
        SceneObject& object =
            Show(R"({"components": {"Diary": {}, )" + components + R"(}, "children": [)" + children + "]}");
        diary = object.GetComponent<Diary>();
        return object;
    }

    // Reads through the reference that ShowWithDiary sets, so that has to come first in a test.
    std::string Noted() { return std::exchange(diary->Entries, ""); }

    // Joins the names in the order in which the controls are listed, so the expected texts depend
    // on that order too.
    static std::string Pressable() {
        std::string names;
        for (const PressableControl& control : PressableControls()) {
            names += control.Name + ' ';
        }
        return names;
    }

    Ref<Diary> diary;
};

TEST_F(Touches, AButtonClicksOnlyWhenTheFingerComesDownAndLiftsOnIt) {
    ShowWithDiary(R"("RectTransform": {})", Key("A", 0) + ',' + Key("B", 200));
    Press({40, 40});
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverObject(0));
    EXPECT_EQ(Noted(), "");
    Release();
    EXPECT_EQ(Noted(), "A ");

    // Going down on A and lifting on B clicks neither, and a press that is cancelled before it
    // lifts clicks nothing.
    Press({0, 0});
    Move({200, 0});
    Release();
    Press({0, 0});
    Input::CancelTouches();
    RunFrames();
    // A reaches only 50 units up from its middle, so 80 lies on empty canvas.
    Press({0, 80});
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverObject(0));
    EXPECT_EQ(Noted(), "");
}

TEST_F(Touches, CoveredLockedAndCollapsedButtonsCannotBePressed) {
    SceneObject& keys = ShowWithDiary(R"("CanvasGroup": {})", Key("A", 0) + ',' + Key("B", 200));
    // The cover reaches 60 units to each side and hides A, which reaches 50, but not B, which
    // starts at 150.
    SceneObject& cover = Show(R"({"components": {)" + Hittable({120, 120}) + "}}", 5);
    Tap({0, 0});
    EXPECT_EQ(Pressable(), "B ");

    // On layer -5 the cover lies behind the keys on layer 0, so A can be pressed again.
    cover.GetTransform().SetParent(&OverlayCanvas::Get(-5, false, true).GetTransform(), false);
    RunFrames();
    EXPECT_EQ(Pressable(), "A B ");

    keys.GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(Pressable(), "");

    keys.GetComponent<CanvasGroup>()->SetInteractable(true);
    keys.GetTransform().SetLocalScale(Vector3(0));
    Tap({0, 0});
    // The diary has not been read since the start, so this covers all three taps.
    EXPECT_EQ(Noted(), "");
}

TEST_F(Touches, QuickTapsCountUp) {
    ShowWithDiary(Hittable({2000, 2000}), "");
    // A tap takes two frames, which are taken off the pause, so that taps start 0.25 and then 0.35
    // seconds apart. The first gap still counts up and the second starts again at 1.
    for (const double pause : {0.25, 0.35, 0.0}) {
        Tap({0, 0});
        RunSeconds(pause - 2 * FrameSeconds);
    }
    EXPECT_EQ(Noted(), "1 2 1 ");

    // A full second keeps the simulated click from counting as a continuation of the last tap.
    RunSeconds(1);
    ZephInput::SimulateTouchClick();
    RunFrames(3);
    EXPECT_EQ(Noted(), "1 ");
}

TEST_F(Touches, AHeldButtonSwellsAndAQuickTapLeavesItAtRest) {
    const Transform& key = ShowWithDiary(R"("RectTransform": {})", Key("A", 0)).GetTransform().Child(0);
    Press({0, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(key.LocalScale().x, 1.05f, 0.0101f);
    Release();
    RunSeconds(0.5);

    // The press lasts a single frame here, and the scale must be exactly 1 afterwards, not just
    // close to it.
    Tap({0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(key.LocalScale(), Vector3(1));
}

TEST_F(Touches, ASliderFollowsTheFingerBeyondItsEnds) {
    SceneObject& slider =
        ShowWithDiary(Hittable({200, 40}) + R"(, "Slider": {"maxValue": 4, "onValueChanged": ".:Diary.Note"})", "");
    // The slider spans -100 to 100 for values 0 to 4, so 50 gives 150 / 200 * 4 = 3 and -50 gives
    // 1. The height of 300 does not matter, and -400 is held at 0.
    Press({50, 0});
    Move({-50, 300});
    Move({-400, 0});
    EXPECT_EQ(Noted(), "3 1 0 ");
    EXPECT_EQ(slider.GetComponent<Slider>()->Value(), 0);
}

TEST_F(Touches, DraggingAScrollViewTakesThePressAndFlingsNoFurtherThanItsEnd) {
    SceneObject& view = ShowWithDiary(
        Hittable({300, 100}) + R"(, "RectMask": {}, "ScrollRect": {"content": "Strip", "horizontal": true})",
        R"({"name": "Strip", "components": {"RectTransform": {"size": [700, 100]}}, "children": [)" + Key("A", -200) +
            ',' + Key("B", 0) + ',' + Key("C", 300) + "]}");
    ScrollRect& scroll = *view.GetComponent<ScrollRect>();
    // The strip is 400 units wider than the view, so at its start it sits at 200. That puts A in
    // the middle, B at 200 just past the mask's edge at 150, and C at 500.
    scroll.SetHorizontalNormalizedPosition(0);
    RunFrames();
    EXPECT_EQ(Pressable(), "A ");

    Press({0, 0});
    for (int step = 1; step <= 5; ++step) {
        Move({-40 * step, 0});
    }
    Release();
    RunSeconds(2);
    EXPECT_EQ(Noted(), "");
    // The drag moves the strip from 200 to 0 and the fling carries it on to its end at -200. C
    // then lies at 100 inside the view, and B at -200 is outside again.
    EXPECT_EQ(view.GetTransform().Child(0).LocalPosition().x, -200);
    EXPECT_EQ(Pressable(), "C ");
}

TEST_F(Touches, APointerHandlerReportsEachPartOfATapWhileItCanBePressed) {
    // The handler texts contain a parenthesis followed by a quote, which would end a plain raw
    // string early, hence the json delimiter.
    SceneObject& object = ShowWithDiary(Hittable({100, 100}) + R"json(, "CanvasGroup": {}, "PointerEventsHandler": {
        "onPointerDown": ".:Diary.Note(down)", "onPointerUp": ".:Diary.Note(up)",
        "onPointerClick": ".:Diary.Note(click)"})json",
                                        "");
    Press({0, 0});
    EXPECT_EQ(Noted(), "down ");
    Release();
    // The release is reported before the click, and the diary hears the click before the handler
    // does.
    EXPECT_EQ(Noted(), "up 1 click ");

    PointerEventsHandler& handler = *object.GetComponent<PointerEventsHandler>();
    handler.SetInteractable(false);
    Tap({0, 0});
    handler.SetInteractable(true);
    object.GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(Noted(), "2 3 ") << "only the taps are counted";
}

TEST_F(Touches, OnlyPointsOnTheScreenHitAndHitsCarryTheirCanvassPlace) {
    // The square reaches far past the screen on every side, so only the screen's own bounds can
    // turn a point away.
    SceneObject& wide = Show(R"({"components": {)" + Hittable({4000, 4000}) + "}}", 3);
    Canvas& front = *Canvas::Above(wide.GetTransform());
    Canvas& back = OverlayCanvas::Get(5, false, true);
    front.SortingLayer = 2;
    RunFrames();
    EXPECT_GT(front.RenderOrder(), back.RenderOrder()) << "a higher layer lies in front whatever the order";

    const RaycastResult hit = BaseRaycaster::FrontMost({0, 0});
    EXPECT_EQ(hit.Object.Get(), &wide);
    EXPECT_EQ(std::pair(hit.SortingLayer, hit.SortingOrder), std::pair(2, 3));
    // Each point is one pixel past an edge of the 1366 by 768 screen.
    for (const Vector2& outside : {Vector2(-1, 0), Vector2(0, 769), Vector2(1367, 768)}) {
        EXPECT_FALSE(BaseRaycaster::FrontMost(outside).Object) << ToText(outside);
    }
}

TEST_F(Touches, AGroupKeepsASelectionThatTheKeysMoveRoundAndPress) {
    OverlayCanvas::Init();
    // There is no tenth button for the default of 9, and the first Return falls on A.
    ShowWithDiary(R"("ButtonGroup": {"EnableTouchDevice": true, "DefaultSelection": 9})",
                  Key("A", -200) + ',' + Key("B", 0) + ',' + Key("C", 200));
    // Left from A wraps round to C, and Right from C wraps back to A.
    for (const KeyCode key : {KeyCode::Return, KeyCode::Left, KeyCode::Return, KeyCode::Right, KeyCode::Return}) {
        Input::PressKey(key);
        RunFrames();
    }
    EXPECT_EQ(Noted(), "A C A ");

    // A tap on empty canvas must not take the selection away.
    Tap({0, 300});
    EXPECT_TRUE(EventSystem::Current()->Selected());
}

} // namespace
} // namespace Zeph
