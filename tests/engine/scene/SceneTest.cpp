/*
 * Checks the life of scene objects: the order of their hooks, destruction, parents, templates and
 * the loading of scenes. A probe component writes its hooks into one list shared by the whole
 * file, and TakeHeard returns the list and empties it, so each check sees only what happened since
 * the last one. Objects come from JSON through Make or DefineTemplate, or from
 * SceneObject::Create. Some hooks run inside the call that causes them, others wait for a frame,
 * so where RunFrames stands in a test matters.
 */
#include "engine/FrameLoop.h"
#include "engine/assets/Resources.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::vector<std::string> heard;

std::vector<std::string> TakeHeard() {
    return std::exchange(heard, {});
}

/// Notes each of its hooks as "hook name".
class Probe final : public Component {
public:
    static constexpr std::string_view TypeName = "Probe";
    static void Describe(Fields<Probe>& fields) {
        fields.Add("Number", &Probe::Number).Add("Friends", &Probe::Friends).Add("Call", &Probe::Call);
        fields.Method("SetNumber", &Probe::SetNumber);
    }

    void SetNumber(int number) { Number = number; }

    int Number = 0;
    std::vector<Ref<Probe>> Friends;
    MethodCall Call;
    std::function<void()> OnUpdate;
    std::function<void()> OnDestroyed;

private:
    // The name is read at the time of the hook, so the object must still be able to give it during
    // OnDestroy.
    void Note(const std::string& hook) { heard.push_back(hook + ' ' + Name()); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        // Runs after the note, while the component can still be used; a test may change the
        // hierarchy from here.
        if (OnDestroyed) OnDestroyed();
    }
    void OnParentChanged() override { Note("moved"); }
    void Update() override {
        if (OnUpdate) OnUpdate();
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        ComponentTypes::Register<Probe>();
        // The list is global and outlives a test, so hooks heard at the end of one would otherwise
        // show up in the next.
        heard.clear();
    }

    // An inactive parent "a" with a child "b" that is active in itself but held back by the
    // parent.
    static constexpr const char* Family = R"({"name": "a", "active": false, "components": {"Probe": {}},
        "children": [{"name": "b", "position": [1, 0], "components": {"Probe": {}}}]})";
};

TEST_F(SceneTest, HooksWaitForActivationAndComeInOrder) {
    const Ref<SceneObject> object = Make(Family);
    RunFrames();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    object->SetActive(true);
    // The repeated call changes nothing and must not bring a second enable.
    object->SetActive(true);
    // Awake and enable come inside SetActive, parent before child and both hooks of one object
    // together. Start waits for the next frame, and switching off and on again brings neither a
    // second awake nor a second start.
    EXPECT_THAT(TakeHeard(), ElementsAre("awake a", "enable a", "awake b", "enable b"));
    RunFrames();
    object->SetActive(false);
    object->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("start a", "start b", "disable a", "disable b", "enable a", "enable b"));

    Destroy(*object);
    // Destroy only marks the object. It stays valid until the end of the frame, where both
    // disables come before the first destroy.
    EXPECT_TRUE(object);
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("disable a", "disable b", "destroy a", "destroy b"));
    EXPECT_THROW(object->SetActive(true), NullReferenceError);
    SceneObject::Create("reuses the slot");
    // The old reference must stay empty even when a new object takes the place of the destroyed
    // one.
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfOrThrowInItsOwnUpdate) {
    int updates = 0;
    const Ref<Probe> doomed = SceneObject::Create("doomed").AddComponent<Probe>();
    // The function lives in the probe that it destroys and reads the probe's name afterwards, so
    // the component's memory has to last until its update returns. The exception is logged and
    // must not keep the other object from its update.
    doomed->OnUpdate = [probe = doomed.Get()] {
        DestroyImmediate(probe->GetSceneObject());
        throw std::runtime_error(probe->Name());
    };
    SceneObject::Create("other").AddComponent<Probe>().OnUpdate = [&updates] { ++updates; };

    RunFrames(2);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("doomed"));
}

TEST_F(SceneTest, AFrameIsDrawnAfterItsUpdateAndBeforeItsDestruction) {
    Probe& probe = SceneObject::Create("a").AddComponent<Probe>();
    probe.OnUpdate = [&probe] {
        // Replaces the awake, enable and start noted before, so the list begins with the update.
        heard = {"update a"};
        Destroy(probe);
    };
    RunDrawnFrame([] { heard.push_back("draw"); });
    EXPECT_THAT(TakeHeard(), ElementsAre("update a", "draw", "disable a", "destroy a"));
}

TEST_F(SceneTest, AChildThatIsTakenOutByItsParentsLastHookLivesOn) {
    SceneObject& object = Make(Family);
    object.SetActive(true);
    const Ref<Probe> child = object.Children().front()->GetComponent<Probe>();
    // The parent's last hook runs while the child still exists. Moved to the root there, the child
    // no longer belongs to what is being destroyed.
    object.GetComponent<Probe>()->OnDestroyed = [child] { child->GetTransform().SetParent(nullptr); };

    DestroyImmediate(object);
    RunFrames();
    EXPECT_TRUE(child->IsActiveAndEnabled());
    EXPECT_THAT(TakeHeard(), testing::Not(testing::Contains("destroy b")));
}

TEST_F(SceneTest, AComponentThatGoesDuringAVisitDoesNotHideTheNext) {
    // The number after # lets one object hold several components of the same type, since the keys
    // of a JSON object should differ.
    SceneObject& object = Make(R"({"components": {"Probe": {}, "Probe#2": {}, "Probe#3": {}}})");
    object.ForEachComponent<Probe>([](Probe& probe) { DestroyImmediate(probe); });
    EXPECT_THAT(object.GetComponents<Probe>(), IsEmpty());
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPoseAndIsHeardBelow) {
    SceneObject& object = Make(Family);
    object.SetActive(true);
    Transform& parent = Make(R"({"position": [5, 5], "angle": 90, "scale": 2})").GetTransform();
    TakeHeard();

    // The parent is moved, turned and scaled, yet "b" stays at (1, 0, 0): the local values are
    // recomputed to keep the world pose. When the parent then moves by 1, "b" follows to (2, 0,
    // 0).
    object.GetTransform().SetParent(&parent);
    EXPECT_THAT(TakeHeard(), ElementsAre("moved a", "moved b"));
    EXPECT_LT(glm::distance(parent.Find("a/b")->Position(), Vector3(1, 0, 0)), 1e-5f);
    parent.SetPosition({6, 5, 0});
    EXPECT_LT(glm::distance(parent.Find("a/b")->Position(), Vector3(2, 0, 0)), 1e-5f);
    // A parent below its own child would close a loop, so the call is refused.
    EXPECT_THROW(parent.SetParent(parent.Find("a/b")), std::invalid_argument);

    SceneObject& gone = Make(R"({"position": [9, 9]})");
    DestroyImmediate(gone);
    EXPECT_THROW(parent.SetParent(&gone.GetTransform()), NullReferenceError);
    // The refused calls must leave the transform as it was.
    EXPECT_EQ(parent.LocalPosition(), Vector3(6, 5, 0));
}

TEST_F(SceneTest, ReferencesInNestedTemplatesPointIntoEachCopy) {
    SceneObject& inner = DefineTemplate("Inner", R"({"components": {"Probe": {"Number": 1, "Friends": ["Leaf"]}},
        "children": [{"name": "Leaf", "components": {"Probe": {"Friends": ["/"]}}}]})");
    // "Second/Leaf" is a path from the object that holds the component, "@Inner" means the
    // template itself, and "/" in the inner template means the root of that copy, not of the outer
    // object.
    SceneObject& outer = Make(R"json({
        "components": {"Probe": {"Friends": ["Second/Leaf", "@Inner"], "Call": "Second:Probe.SetNumber(9)"}},
        "children": [{"template": "Inner"},
                     {"template": "Inner", "name": "Second", "overrides": {"Leaf": {"components": {"Probe": {"Number": 2}}}}}]
    })json");

    // The order is parent before children: 0 is the outer object, 1 and 2 the first copy with its
    // leaf, 3 and 4 the second copy with its leaf.
    const std::vector<Probe*> probes = outer.GetComponentsInChildren<Probe>();
    ASSERT_EQ(probes.size(), 5u);
    EXPECT_THAT(probes[0]->Friends, ElementsAre(probes[4], inner.GetComponent<Probe>()));
    EXPECT_THAT(probes[3]->Friends, ElementsAre(probes[4]));
    EXPECT_THAT(probes[4]->Friends, ElementsAre(probes[3]));
    EXPECT_EQ(probes[4]->Number, 2);
    probes[0]->Call();
    // The call was bound to the second copy, so the first keeps the 1 from the template.
    EXPECT_EQ(probes[1]->Number, 1);
    EXPECT_EQ(probes[3]->Number, 9);
}

TEST_F(SceneTest, ABrokenTemplateNamesItsFileAndTheFault) {
    // Each case pairs a source with a word that the message must contain besides the path of the
    // file, so that an author can find the spot.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"colour": 1})", "colour"},
        {R"({"layer": 32})", "layer"},
        {R"({"children": [{"name": "a"}], "overrides": {"a": {"template": "Other"}}})", "override"},
        {R"({"components": {"Nothing": {}}})", "Nothing"},
        {R"({"components": {"Probe": {"Numbr": 1}}})", "Numbr"},
        {R"({"components": {"Probe": {"Friends": ["Nobody"]}}})", "Nobody"},
        {R"({"components": {"Probe": {"Call": ".:Probe.Explode"}}})", "Explode"},
        {R"({"children": [{"template": "Broken"}]})", "needs itself"},
    };
    for (const auto& [json, fault] : cases) {
        EXPECT_THAT([source = json] { DefineTemplate("Broken", source); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Templates/Broken.json"), HasSubstr(fault))));
    }
    // A template that fails halfway must not leave its objects behind in the store.
    EXPECT_THAT(Templates::Store().Roots(), IsEmpty());
}

TEST_F(SceneTest, ResourcePathsCannotLeaveTheAssets) {
    // A path that climbs out of the assets and an absolute path both count as missing, whether or
    // not there is such a file.
    EXPECT_FALSE(Resources::Exists("../engine-tests"));
    EXPECT_FALSE(Resources::ReadText("/etc/passwd"));
}

TEST_F(SceneTest, ScenesLoadBesideEachOtherAndTakeOnlyTheirOwnObjectsWithThem) {
    Resources::Provide("Scenes/One.json", R"({"objects": []})");
    Resources::Provide("Scenes/Two.json", R"({"objects": [{"name": "two", "components": {"Probe": {}}}]})");
    Scenes::SetTable({"One", "Two"});
    Scenes::LoadNow("One");
    const Ref<SceneObject> local = SceneObject::Create("local");
    const Ref<SceneObject> lasting = SceneObject::Create("lasting");
    Scenes::DontDestroyOnLoad(*lasting);

    // The number is a place in the table, so 1 means "Two". Load and unload are only requested
    // here and both take effect in the next frame.
    const Task<> load = Scenes::LoadAdditive(1);
    Scenes::Unload("One");
    EXPECT_FALSE(load.IsDone());
    RunFrames();
    EXPECT_TRUE(load.IsDone());
    // The local object belonged to "One" and went with it, while the lasting one had been taken
    // out of that scene.
    EXPECT_FALSE(local);
    EXPECT_TRUE(lasting);
    EXPECT_EQ(&Scenes::FindObject("two")->GetScene(), Scenes::Find(1));
    EXPECT_THROW(Scenes::LoadAdditive("Three"), DataError);

    // Five seconds pass on the clock between frames, as during a slow load, but the frame after it
    // must still get an ordinary step.
    Clock.Advance(5);
    RunFrames();
    EXPECT_LT(Time::DeltaTime(), 0.04f) << "the stall of a load must not reach the game";
}

} // namespace
} // namespace Engine
