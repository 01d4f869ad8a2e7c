/*
 * Checks clip playback, events, hand sampling, animator layers and the reporting of bad tracks, by
 * building objects from JSON and running frames. The shared fixture supplies a component whose
 * field and method the clips can address by name.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentTypes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class Lamp final : public Component {
public:
    static constexpr std::string_view TypeName = "Lamp";
    static void Describe(Fields<Lamp>& fields) {
        fields.Add("tint", &Lamp::Tint);
        // Makes Tick reachable by name, which is how the clips' events call it.
        fields.Method("Tick", &Lamp::Tick);
    }
    void Tick() { ++Ticks; }

    Color Tint = Color::White();
    int Ticks = 0;
};

class AnimationTest : public EngineTest {
protected:
    // Has to come before a test makes an object, since the JSON names Lamp as a component.
    AnimationTest() { ComponentTypes::Register<Lamp>(); }

    // `slide` comes first and plays at once; its tracks leave y alone, so the 7 must survive.
    static constexpr const char* Lantern = R"({"position": [0, 7], "components": {"Lamp": {}, "Animation": {"clips": [
        {"name": "slide", "length": 1, "ease": "Linear", "tracks": {"position.x": [[0, 0], [1, 10]], "Lamp.tint.a": [[0, 1], [1, 0]]}},
        {"name": "sway", "length": 0.5, "loop": true, "tracks": {"position.x": [[0, -1], [0.25, 1]]}, "events": [[0, "Tick"]]}]}}})";
};

TEST_F(AnimationTest, AClipEndsOnItsLastKeyAndTheQueuedOneFollows) {
    SceneObject& object = Make(Lantern);
    Animation& animation = *object.GetComponent<Animation>();
    animation.PlayQueued("sway");
    // Halfway through a linear move from 0 to 10, x is 5.
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(object.GetTransform().Position(), Vector3(5, 7, 0)), 1e-3f);

    ASSERT_TRUE(RunUntil([&] { return animation.IsPlaying("sway"); }));
    // `sway` has no tint track, so the alpha stays at the last key of `slide`, 0.
    EXPECT_EQ(object.GetComponent<Lamp>()->Tint, (Color{1, 1, 1, 0}));
    EXPECT_EQ(AllocationsDuring([&] { RunSeconds(1.2); }), 0u);
    // The event at time 0 fires at the start and again at each loop, at 0.5 and 1.0 seconds, which
    // makes three within 1.2.
    EXPECT_EQ(object.GetComponent<Lamp>()->Ticks, 3);
}

TEST_F(AnimationTest, AnEventAtTheEndComesEvenIfAFrameEndsExactlyThere) {
    // A power of two adds up without rounding, so frame 32 lands exactly on 0.5. The event must be
    // neither missed there nor repeated in the rest of the second.
    FrameSeconds = 1.0 / 64;
    SceneObject& object = Make(R"({"components": {"Lamp": {},
        "Animation": {"clips": [{"length": 0.5, "events": [[0.5, "Tick"]]}]}}})");
    RunSeconds(1);
    EXPECT_EQ(object.GetComponent<Lamp>()->Ticks, 1);
}

TEST_F(AnimationTest, ADisabledAnimationIsSampledByHandAndNegativeTimeWraps) {
    SceneObject& object = Make(Lantern);
    Animation& animation = *object.GetComponent<Animation>();
    animation.SetEnabled(false);
    // -0.25 wraps to 0.75 of the clip, which puts x at 7.5.
    animation.FindState("slide")->SetNormalizedTime(-0.25f);
    animation.Sample();
    // Being disabled, the component must not move the object in these frames.
    RunFrames(5);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 7.5f);
}

// The upper layer rests in `none`, a clip without tracks, which lets the lower layer show through.
TEST_F(AnimationTest, AnAnimatorFadesBetweenStatesWhileAnUpperLayerOverrides) {
    SceneObject& object = Make(R"({"components": {"Animator": {
        "clips": [{"name": "low", "loop": true, "tracks": {"position": [[0, [0, 0]]], "angle": [[0, 350]]}},
                  {"name": "high", "loop": true, "tracks": {"position": [[0, [4, 4]]], "angle": [[0, 10]]}},
                  {"name": "none"}, {"name": "poke", "length": 0.5, "tracks": {"position.x": [[0, 9]]}}],
        "layers": [{"initial": "low", "transitions": [{"to": "high", "when": "High", "fade": 1}]},
                   {"initial": "none", "transitions": [{"to": "poke", "when": "Poke", "fade": 0},
                                                       {"from": ["poke"], "to": "none", "atEnd": true}]}]}}})");
    Animator& animator = *object.GetComponent<Animator>();
    const Transform& transform = object.GetTransform();
    animator.SetBool(Animator::StringToHash("High"), true);
    RunSeconds(0.5);
    // Half of the one-second fade from y 0 to y 4.
    EXPECT_NEAR(transform.Position().y, 2, 0.01f);
    // From 350 to 10 degrees the short way passes 0, where Right().x is 1; the long way would pass
    // 180 and give -1.
    EXPECT_NEAR(transform.Right().x, 1, 0.01f) << "angles take the short way round";

    animator.SetTrigger(Animator::StringToHash("Poke"));
    RunSeconds(0.25);
    EXPECT_TRUE(animator.IsInState(1, "poke"));
    // `poke` drives x alone and its fade is 0, so x is exactly 9 while y goes on fading below.
    EXPECT_EQ(transform.Position().x, 9);
    EXPECT_GT(transform.Position().y, 3);
    RunSeconds(1);
    // By now `poke` has ended and gone back to `none`, and the lower fade is complete, so both
    // axes come from `high`.
    EXPECT_EQ(transform.Position(), Vector3(4, 4, 0));
}

TEST_F(AnimationTest, ATrackThatMeansNothingIsReported) {
    // The template holds nothing named Arm, so the track has no target, and the error must quote
    // it.
    SceneObject& broken =
        DefineTemplate("Broken", R"({"components": {"Animation": {"clips": [{"tracks": {"Arm:angle": [[0, 1]]}}]}}})");
    EXPECT_THAT([&] { broken.GetComponent<Animation>()->Check(); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Arm:angle")));
}

} // namespace
} // namespace Engine
