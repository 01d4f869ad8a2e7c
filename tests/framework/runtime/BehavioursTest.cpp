/*
 * Checks how singletons come into being and which of several survives, how a behaviour caches a
 * neighbouring component, and how events and their parameters turn into text and flags. The three
 * singleton types differ only in the attributes they declare, and Instance() acts on those when it
 * is first asked.
 */
#include "framework/runtime/behaviours/ZephEvent.h"
#include "framework/runtime/behaviours/ZephSingleton.h"
#include "support/EngineTest.h"

#include "engine/physics/PhysicsBody2D.h"
#include "engine/scene/ComponentTypes.h"

namespace Zeph {
namespace {

using testing::ElementsAre;
using Behaviours = EngineTest;

// Declares no attribute, so asking for the instance creates one. Inits shows that it was
// initialised exactly once.
struct Plain final : ZephSingleton<Plain> {
    static constexpr std::string_view TypeName = "Plain";
    void OnSingletonInitComplete() override { ++Inits; }
    int Inits = 0;
};

struct Loaded final : ZephSingleton<Loaded> {
    static constexpr std::string_view TypeName = "Loaded";
    static constexpr ZephSingletonAttribute Singleton{.LoadFromTemplate = true};
};

// DontCreateNew makes Instance() come back empty while no such object exists.
struct Shy final : ZephSingleton<Shy> {
    static constexpr std::string_view TypeName = "Shy";
    static constexpr ZephSingletonAttribute Singleton{.DontCreateNew = true, .DontDestroyOnLoad = true};
};

TEST_F(Behaviours, ASingletonIsCreatedLoadedOrLeftOutAsItsClassSays) {
    EXPECT_EQ(Plain::Instance()->Name(), "Plain");
    EXPECT_EQ(Plain::Instance()->Inits, 1);
    EXPECT_FALSE(Shy::Instance());

    // The template names the component, so its type has to be registered before the template is
    // used.
    ComponentTypes::Register<Loaded>();
    DefineTemplate("Loaded", R"({"components": {"Loaded": {"InactiveOnStart": true}}})");
    // InactiveOnStart does not act at once: the singleton can be used as soon as it is loaded and
    // is switched off by the time a frame has run.
    EXPECT_TRUE(Loaded::Instance()->IsActiveAndEnabled());
    RunFrames();
    EXPECT_FALSE(Loaded::Instance()->IsActiveAndEnabled());
    EXPECT_TRUE(Loaded::Statics().Disposed);
}

TEST_F(Behaviours, OfSeveralSingletonsTheFirstSurvives) {
    const Ref<Plain> first = SceneObject::Create("first").AddComponent<Plain>();
    const Ref<Plain> second = SceneObject::Create("second").AddComponent<Plain>();
    // Destroying a surplus singleton must not clear the instance that the first one holds.
    DestroyImmediate(SceneObject::Create("third").AddComponent<Plain>());

    EXPECT_EQ(Plain::Instance(), first);
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Plain::Instance(), first);
}

TEST_F(Behaviours, ANeighbourIsLookedUpOnlyOnce) {
    SceneObject& object = SceneObject::Create("object");
    ZephBehaviour& early = object.AddComponent<ZephBehaviour>();
    EXPECT_FALSE(early.cachedPhysicsBody2D());
    object.AddComponent<PhysicsBody2D>();
    // The earlier miss is remembered as well, so a body added later stays unseen by this
    // behaviour, while a behaviour added after the body finds it.
    EXPECT_FALSE(early.cachedPhysicsBody2D());
    EXPECT_TRUE(object.AddComponent<ZephBehaviour>().cachedPhysicsBody2D());
}

// A neighbour comes back only as the type of its slot.
template <class T>
concept HandsBackAs = requires(ZephBehaviour& behaviour) {
    behaviour.cachedPhysicsBody2D<T>();
};
// Checked by the compiler: asking the slot for another type must not compile at all, rather than
// fail at run time.
static_assert(HandsBackAs<PhysicsBody2D> && !HandsBackAs<ZephBehaviour>);

TEST_F(Behaviours, AnEventDescribesItself) {
    // Each parameter takes another path: text is printed as it is, the number 2 counts as True for
    // a bool, and a double without a value is unhandled and reports an error. The null receiver
    // leaves its name blank.
    const ZephEvent event{"Open",
                          SceneObject::Create("Door").AddComponent<ZephBehaviour>(),
                          nullptr,
                          "Creak",
                          {{typeid(int), std::string("3")}, {typeid(bool), 2}, ZephEventParam(typeid(double))}};
    EXPECT_EQ(event.ToString(), "SenderMethod: Open | Sender: Door | Receiver:   | ReceiverMethod: Creak | "
                                "Parameters: (intParam = 3), (boolParam = True), (unhandledParam = )");
    EXPECT_THAT(TakeErrors(), ElementsAre("This should not happen"));
}

TEST_F(Behaviours, AFlagIsReadInAnyLetterCase) {
    const std::pair<std::string, bool> cases[] = {{"TRUE", true}, {"tRuE", true}, {"False", false}, {"false", false}};
    for (const auto& [text, flag] : cases) {
        EXPECT_EQ(ZephEventParam(typeid(bool), text).BoolParameter(), flag) << text;
    }
    // The whole word has to match. A text that merely begins with "true" throws instead of being
    // read as a flag.
    EXPECT_THROW(ZephEventParam(typeid(bool), std::string("truest")), std::invalid_argument);
}

} // namespace
} // namespace Zeph
