/*
 * Runs the scene helpers inside a live engine: routines, hierarchy searches, destruction, shaking,
 * animation, stored button listeners, canvas groups and debug drawing. Most tests build their
 * objects from JSON, start something, advance a chosen number of frames or seconds and then read
 * the scene. Frame length and time scale decide the expected numbers, so they are set before a
 * routine starts. Changes that take effect only at a frame's end need a frame between the call and
 * the check.
 */
#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/FrameworkComponents.h"
#include "framework/content/uitools/ButtonAnimator.h"
#include "framework/content/uitools/UIPulsing.h"
#include "framework/utilities/diagnostics/DebugDrawExtension.h"
#include "framework/utilities/scene/AnimationExtension.h"
#include "framework/utilities/scene/EngineExtension.h"
#include "framework/utilities/scene/EnumeratorExtension.h"
#include "framework/utilities/scene/GenericExtension.h"
#include "framework/utilities/scene/ParticleTimescalePlayer.h"
#include "framework/utilities/scene/Rotator.h"
#include "framework/utilities/scene/SceneObjectExtension.h"
#include "framework/utilities/scene/SortEdit.h"
#include "framework/utilities/scene/TransformExtension.h"
#include "framework/utilities/scene/UIExtension.h"
#include "support/EngineTest.h"

namespace Zeph {
namespace {

using namespace EnumeratorExtension;
using namespace Extensions::SceneObjectExtension;
using namespace TransformExtension;
using testing::ElementsAre;

class SceneHelpersTest : public EngineTest {
protected:
    // The JSON in these tests names components as text, so their types have to be registered
    // before the first object is made.
    SceneHelpersTest() { RegisterFrameworkComponents(); }

    static SceneObject& MakeBody() {
        return Make(R"({"name": "root", "components": {"Rotator": {}}, "children": [
            {"name": "arm", "components": {"SortEdit": {}}, "children": [{"name": "hand", "components": {"SortEdit": {}}}]},
            {"name": "hand", "active": false}]})");
    }

    // Runs a frame after setting the length, so that a routine started next already finds a
    // current frame of this duration. The repeat test depends on that, as its routines count the
    // frame they start in.
    void UseFramesOf(double seconds) {
        FrameSeconds = seconds;
        RunFrames();
    }
};

TEST_F(SceneHelpersTest, APeriodicActionRunsFromZeroToExactlyOne) {
    // A sixteenth of a second is exact in binary, so four frames add up to exactly 0.25 and the
    // shares can be compared without a tolerance.
    UseFramesOf(0.0625);
    std::vector<float> seen;
    const auto note = [&](float share) { seen.push_back(share); };
    Scheduler::Start(PeriodicActionWithCallbackScaledEnumerator(0.25f, note, [&] { note(-1); }));
    RunFrames(10);
    // No frame runs after this start: a duration of zero calls the action at once, a single time,
    // with 1.
    Scheduler::Start(PeriodicActionScaledEnumerator(0, note));
    EXPECT_THAT(seen, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1, -1, 1));
}

TEST_F(SceneHelpersTest, OnlyScaledRoutinesWaitOutAPause) {
    Time::SetTimeScale(0);
    UseFramesOf(0.02);
    std::string fired;
    Scheduler::Start(DelayedActionScaledEnumerator(0.05f, [&] { fired += "scaled"; }));
    Scheduler::Start(DelayedActionUnscaledEnumerator(0.05f, [&] { fired += "unscaled"; }));
    // Two frames reach 0.04 s, short of the 0.05 s delay; the third reaches 0.06 s. Unscaled time
    // goes on during the pause, so only that routine fires.
    RunFrames(2);
    EXPECT_EQ(fired, "");
    RunFrames();
    EXPECT_EQ(fired, "unscaled");
    RunSeconds(1);
    EXPECT_EQ(fired, "unscaled");
}

TEST_F(SceneHelpersTest, RepeatsGoOnWhenTheTimeLandsExactlyOnTheInterval) {
    UseFramesOf(0.0625);
    std::vector<int> steady;
    std::vector<int> quickening;
    int step = 1;
    Scheduler::Start(RepeatScaledEnumerator(0.25f, [&] { steady.push_back(step); }));
    Scheduler::Start(PeriodicAcceleratingEnumerator(0.375f, 0.125f, 0.1875f, [&] { quickening.push_back(step); }));
    EXPECT_FALSE(Scheduler::Start(RepeatUnscaledEnumerator(0, {})).IsRunning());
    // Start runs at step 1, and the loop raises step before each frame, so the recorded numbers
    // count the starting frame as the first.
    while (++step <= 17) {
        RunFrames();
    }
    // The action fires only once the elapsed time has passed the interval. Four frames land
    // exactly on 0.25 s, so the fifth fires, and the count then begins again from zero.
    EXPECT_THAT(steady, ElementsAre(5, 10, 15));
    // The interval shrinks by 0.1875 after each call but not below 0.125: 0.375, 0.1875, 0.125,
    // 0.125. That is 6, 3, 2 and 2 whole frames, each followed by the one that fires: 7, then 7 +
    // 4 = 11, then 14 and 17.
    EXPECT_THAT(quickening, ElementsAre(7, 11, 14, 17));
}

TEST_F(SceneHelpersTest, TheHierarchyIsSearchedDownwards) {
    SceneObject& root = MakeBody();
    std::vector<std::string> paths;
    ForEach(root.GetTransform(), [&](Transform& each) { paths.push_back(GetHierarchyPath(each)); });
    EXPECT_THAT(paths, ElementsAre("root", "root/arm", "root/arm/hand", "root/hand"));

    // A walk left half-way does not leave the next walk of the same sequence to resume there.
    const auto walk = IterateTransformRecursive(root.GetTransform());
    for (const Ref<Transform>& each : walk) {
        if (each->Name() == "hand") break;
    }
    std::vector<std::string> again;
    for (const Ref<Transform>& each : walk) {
        again.push_back(each->Name());
    }
    EXPECT_THAT(again, ElementsAre("root", "arm", "hand", "hand"));

    Ref<SortEdit> found;
    // The direct child called hand has no SortEdit, so the name alone is not enough. The recursive
    // search goes on to the deeper hand, which has one.
    EXPECT_FALSE(TryGetChild(root.GetTransform(), "hand", found));
    ASSERT_TRUE(TryGetChildRecursive(root.GetTransform(), "hand", found));
    EXPECT_EQ(GetRelativePath(&root.GetTransform(), found->GetTransform()), "arm/hand");
    // The walk goes down through arm before it reaches root's own second child, so the deeper hand
    // comes first.
    EXPECT_EQ(GetFirstChildByNameRecursive(root.GetTransform(), "hand"), &found->GetTransform());

    const SortEdit* arm = GetComponentInImmmediateChildren<SortEdit>(root, false);
    EXPECT_EQ(arm->Name(), "arm");
    EXPECT_THAT(GetComponentsInChildrenWithoutSelf<SortEdit>(*arm, false), ElementsAre(found.Get()));
    // The inactive hand is passed over here and leaves only arm, whereas the template search below
    // counts the root, the inactive child and everything else.
    EXPECT_EQ(GetComponentsInImmmediateChildren<Transform>(root, false).size(), 1u);
    EXPECT_EQ(FindComponentsInTemplate<Transform>(root.GetTransform()).size(), 4u);
}

TEST_F(SceneHelpersTest, TheHierarchyIsSearchedUpwards) {
    SceneObject& root = MakeBody();
    SceneObject& hand = root.GetTransform().Find("arm/hand")->GetSceneObject();
    EXPECT_EQ(Depth(hand), 4);
    EXPECT_EQ(&GetRootSceneObject(hand), &root);
    // The search begins above the object: hand has a SortEdit of its own, yet the answer is arm.
    // For the same reason the root's Rotator is not found from the root itself.
    EXPECT_EQ(GetComponentInParents<SortEdit>(hand)->Name(), "arm");
    EXPECT_EQ(GetComponentInParents<Rotator>(root), nullptr);
    EXPECT_EQ(FindParentOfType(hand, TypeOf<Rotator>()), &root);
    EXPECT_EQ(FindSceneObjectParentOfType(hand, TypeOf<Rotator>())->Name, "arm");
    EXPECT_THAT([&] { FindParentWithName(hand, "Q"); },
                testing::ThrowsMessage<std::runtime_error>("No Qfound in parents name. hand"));
    EXPECT_THROW(AddComponentInParent<SortEdit>(root.GetTransform()), NullReferenceError);
}

TEST_F(SceneHelpersTest, ChildrenAndComponentsAreReplacedAndDestroyed) {
    SceneObject& root = MakeBody();
    const Ref<Rotator> rotator = CastOrGetOrAddComponent<Rotator>(root);
    // The component handed in is not a SortEdit, so a new one is added and the Rotator is
    // destroyed in its place. The handle is kept to see how a destroyed component is reported.
    const SortEdit& added = CastOrGetOrAddComponent<SortEdit>(root, rotator);
    DestroyAllChildren(root.GetTransform(), [](Transform& child) { return child.Name() == "arm"; });
    // Destruction is completed by the frame, so the component list and the children are read only
    // after it.
    RunFrames();
    EXPECT_THAT(root.GetComponents<Component>(), ElementsAre(&root.GetTransform(), &added));
    // The handle still holds a reference to something destroyed. NameOrNull treats that as null,
    // while PrintIsNull looks at the reference alone.
    EXPECT_EQ(GenericExtension::NameOrNull(rotator) + "/" + GenericExtension::PrintIsNull(rotator), "null/not null");
    EXPECT_EQ(root.Children().size(), 1u);

    // This variant removes the children immediately; no frame runs before the check.
    DestroyAllChildrenOnValidate(root.GetTransform());
    EXPECT_TRUE(root.Children().empty());
}

TEST_F(SceneHelpersTest, AShakeStaysInReachAndEndsWhereItBegan) {
    RunFrames();
    for (const float ampDuration : {0.1f, 0.0f}) {
        Transform& shaken = Make(R"({"position": [2, 3, 5], "scale": 2})").GetTransform();
        bool done = false;
        float farthest = 0;
        Scheduler::Start(Shake(shaken, 1, 0.5f, 0, ampDuration, [&] { done = true; }));
        // The condition doubles as a probe: each time it is asked, it records the distance from
        // the start before it answers whether the shake is over.
        RunUntil([&] {
            farthest = std::max(farthest, glm::distance(Vector2(shaken.Position()), Vector2(2, 3)));
            return done;
        });
        // The lower bound proves that the object really moved, also when ampDuration is zero. Only
        // x and y return to the start; z ends at 0 instead of 5.
        EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.5f), testing::Le(1)));
        EXPECT_EQ(shaken.Position(), Vector3(2, 3, 0));
    }
}

TEST_F(SceneHelpersTest, SceneScriptsRunThroughAPause) {
    Time::SetTimeScale(0);
    RunFrames();
    SceneObject& spinner = Make(R"({"components": {"Rotator": {"Speed": [0, 90, 0]}, "ParticleTimescalePlayer": {}}})");
    SceneObject& fountain =
        Make(R"({"components": {"ParticleSystem": {"rate": 10, "lifetime": [9, 9]}, "ParticleTimescalePlayer": {}}})");
    RunSeconds(1);
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().y, 90, 0.01f);
    // Ten particles a second, each living nine seconds, leave ten after one second, since none has
    // died yet.
    EXPECT_NEAR(fountain.GetComponent<ParticleSystem>()->ParticleCount(), 10, 1);

    // Switching the player off and on starts the system afresh, so the ten particles are gone.
    fountain.GetComponent<ParticleTimescalePlayer>()->SetEnabled(false);
    fountain.GetComponent<ParticleTimescalePlayer>()->SetEnabled(true);
    EXPECT_LE(fountain.GetComponent<ParticleSystem>()->ParticleCount(), 1);
}

TEST_F(SceneHelpersTest, ClipsAreWaitedForOrSkippedToTheirEnd) {
    SceneObject& door = Make(R"({"components": {"Animation": {"clips": [
        {"name": "open", "length": 1, "tracks": {"position.x": [[0, 0], [1, 4]]}},
        {"name": "shut", "length": 1, "tracks": {"position.x": [[0, 4], [1, -1]]}}]}}})");
    Animation& animation = *door.GetComponent<Animation>();
    const RoutineHandle wait = Scheduler::Start(AnimationExtension::WhilePlaying(animation, "shut"));
    EXPECT_FALSE(AnimationExtension::SampleEnd(animation, "unknown"));
    // The wait covers both clips, open and then shut, one second each. It is still running at 1.9
    // s and over at 2.1 s.
    RunSeconds(1.9);
    EXPECT_TRUE(wait.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(wait.IsRunning());

    EXPECT_TRUE(AnimationExtension::SampleEnd(animation, "open"));
    RunFrames(5);
    // Only the end of open lies at 4, as shut ends at -1. The value holds over several frames
    // because nothing is playing that could overwrite it.
    EXPECT_EQ(door.GetTransform().Position().x, 4);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(SceneHelpersTest, AStoredListenerGoesIntoAButtonsCopies) {
    struct Counter : Component {
        // The stored listener finds its method by this name. A Button describes no Add, so naming
        // it as the target is refused below.
        static void Describe(Fields<Counter>& fields) { fields.Method("Add", &Counter::Add); }
        void Add(int amount) { Total += amount; }
        int Total = 0;
    };
    SceneObject& original = Make(R"({"components": {"Button": {}}})");
    Button& button = *original.GetComponent<Button>();
    EngineExtension::SetButtonPersistentListener(button, original.AddComponent<Counter>(), "Add", 3);
    EXPECT_THROW(EngineExtension::SetButtonPersistentListener(button, button, "Add"), std::invalid_argument);

    Button& copy = Instantiate(button);
    copy.OnSubmit();
    // The listener was set on the original, but the copy calls its own Counter, so the reference
    // was carried over to the matching component.
    EXPECT_EQ(copy.GetComponent<Counter>()->Total, 3);
}

TEST_F(SceneHelpersTest, EveryCanvasGroupCountsUpToOneThatIgnoresItsParents) {
    RegisterFrameworkComponents();
    // Each case holds a button that grows when selected and a child that breathes while its groups allow it.
    const auto control = [](const std::string& groups) {
        // The groups text is spliced in front of the Button entry, so it has to be empty or end
        // with a comma. Keys in a JSON object must differ, hence the #2 on a second group.
        return R"({"components": {)" + groups + R"("Button": {}, "ButtonAnimator": {}},
            "children": [{"components": {"UIPulsing": {"CanCanvasOverride": true}}}]})";
    };
    SceneObject& root = Make(R"({"components": {"CanvasGroup": {"interactable": false}}, "children": [)" + control("") +
                             ',' + control(R"("CanvasGroup": {"ignoreParentGroups": true},)") + ',' +
                             control(R"("CanvasGroup": {"ignoreParentGroups": true},
                                 "CanvasGroup#2": {"interactable": false},)") +
                             ',' + control(R"("CanvasGroup": {"ignoreParentGroups": true},
                                 "CanvasGroup#2": {"interactable": false, "enabled": false},)") +
                             "]}");
    CanvasGroup& top = *root.GetComponent<CanvasGroup>();
    // The value ends at the false it was loaded with, but passes through two changes, so
    // components that listen for a change get one.
    top.SetInteractable(true);
    top.SetInteractable(false);
    for (int i = 0; i < root.GetTransform().ChildCount(); ++i) {
        root.GetTransform().Child(i).GetComponent<ButtonAnimator>()->OnSelect();
    }
    RunFrames(10);

    // The first control inherits the root's false. The second cuts itself off from it. In the
    // third a second group on the same object says no, and one refusal is enough. In the fourth
    // that group is disabled, yet the helper still counts it, and so do the animator and the
    // pulsing child.
    const std::vector expected{false, true, false, false};
    // The button itself passes over the group that is switched off.
    const std::vector works{false, true, false, true};
    for (int i = 0; i < std::ssize(expected); ++i) {
        const Transform& each = root.GetTransform().Child(i);
        EXPECT_EQ(UIExtension::IsCanvasGroupInteractable(each), expected[i]) << i;
        EXPECT_EQ(each.GetComponent<Button>()->IsInteractable(), works[i]) << i;
        EXPECT_EQ(each.LocalScale().x > 1, expected[i]) << i;
        EXPECT_EQ(each.Child(0).GetComponent<UIPulsing>()->IsEnabled(), expected[i]) << i;
    }
}

TEST_F(SceneHelpersTest, ADebugRectangleShowsForOneFrame) {
    Make(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    RunFrames();
    DebugDrawExtension::DrawRect({0, 0, 2, 2});
    const Screenshot shot = Graphics::Capture();
    // The camera looks at the origin, so the rectangle's left edge at x = 0 falls on the middle
    // column. The row lies slightly above the centre, between the edges at y = 0 and y = 2. Ten
    // pixels to the right the picture is dark, because only the outline is drawn.
    const int leftX = shot.Width / 2;
    const int middleY = shot.Height * 2 / 5;
    EXPECT_EQ(shot.At(leftX, middleY).r, 255);
    EXPECT_EQ(shot.At(leftX + 10, middleY).r, 0);

    RunFrames();
    EXPECT_EQ(Graphics::Capture().At(leftX, middleY).r, 0);
}

} // namespace
} // namespace Zeph
