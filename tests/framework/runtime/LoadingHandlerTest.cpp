/*
 * Drives scene switches through GameManager and LoadingHandler and checks the order of their
 * events, progress reports and screen routines. The listeners and the Cover component in the
 * loading scene write to the shared story, which the tests compare with the expected steps. A
 * switch takes many frames, so a test starts it, calls Finish() to run frames until IsLoading() is
 * false, and then looks at the story, the logged errors and the scenes left over.
 */
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "support/EngineTest.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/runtime/loadinghandler/IPreload.h"
#include "framework/runtime/poolmanager/BaseBehaviourPoolable.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "framework/runtime/routines/GameManager.h"
#include "framework/runtime/routines/RoutineHandler.h"

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> story;

struct Cover final : Component, ILoadingGUI {
    static constexpr std::string_view TypeName = "Cover";

    Routine Initialize() override { return Step("cover over"); }
    Routine OnFinish() override { return Step("finish in"); }
    void OnProgressChanged(float progress, std::string_view name) override {
        story.push_back(Format("{0} {1}", name, progress));
    }

    static Routine Step(std::string what) {
        // Adding the active scene's name shows when the step ran: the cover starts over Menu,
        // before scene 1 is activated, and finishes in Level.
        story.push_back(what + ' ' + Scenes::Active().Name());
        co_await NextFrame();
        if (Throws) throw std::runtime_error(what);
    }

    static inline bool Throws = false;
};

template <class Interface>
struct SlowPreload : Interface {
    void Preload() override {}
    // Invoke runs on unscaled time by default, so the preload also completes while the game is
    // paused.
    void AsyncPreload(std::function<void()> onfinish) override { RoutineHandler::Invoke(std::move(onfinish), 0.05f); }
    std::string Name() const override { return "slow"; }
};

struct Scenery final : Component, SlowPreload<IPreload> {
    static constexpr std::string_view TypeName = "Scenery";
};

/// Keeps a job and two routines going for as long as it lives.
struct Busy final : BaseBehaviourPoolable {
    static constexpr std::string_view TypeName = "Busy";

    void Reset() override {
        CallbackManager::OnUpdate(this, 0);
        StartRoutine(Work());
        RoutineHandler::Run(Work());
    }
    // The bool counts as 0 or 1, so a copy that is despawned and inactive adds nothing even while
    // its job or routines still run.
    void OnCallback(int, float) override { Steps += GetSceneObject().IsActiveSelf(); }
    Routine Work() {
        while (true) {
            OnCallback(0, 0);
            co_await NextFrame();
        }
    }

    static inline int Steps = 0;
};

class SceneFlow : public EngineTest {
protected:
    SceneFlow() {
        // The doubles' own notes start again with each test.
        story.clear();
        Cover::Throws = false;
        Busy::Steps = 0;
        ComponentTypes::Register<Busy, Cover, Scenery>();
        Resources::Provide("Scenes/Menu.json", R"({"objects": []})");
        Resources::Provide("Scenes/Loading.json", R"({"objects": [{}, {"components": {"Cover": {}}}]})");
        Resources::Provide("Scenes/Level.json", R"({"objects": [{"components": {"Scenery": {}},
            "children": [{"active": false, "components": {"Scenery": {}}}]}]})");
        Resources::Provide("Scenes/Broken.json", "{");
        // The positions are the indices used in the tests and in the story: Menu 0, Loading 1,
        // Level 2.
        LoadingHandler::SetScenes({"Menu", "Loading", "Level"});
        Scenes::LoadNow("Menu");

        // Added after Menu is loaded, so the story holds nothing about that first load.
        GameManager::OnLevelLoadStarted().Add([] { story.push_back("started"); });
        GameManager::OnBeforeLevelLoaded().Add([] { story.push_back("between"); });
        GameManager::OnSceneUnloadedListeners().Add(Teller("unloaded"));
        GameManager::OnSceneActivatedListeners().Add(Teller("activated"));
        GameManager::OnSceneLoadedListeners().Add(Teller("loaded"));
    }

    static std::function<void(int)> Teller(std::string what) {
        return [what](int index) { story.push_back(Format("{0} {1}", what, index)); };
    }

    void Finish() { ASSERT_TRUE(RunUntil(std::not_fn(LoadingHandler::IsLoading))); }
};

TEST_F(SceneFlow, ASwitchTakesItsStepsInOrderAndRefusesASecond) {
    SlowPreload<IPreloadSingleton> data;
    LoadingHandler::SetIPreloadSingletons({&data});
    GameManager::Pause();
    GameManager::LoadLevel(2);
    // The second request still announces itself, hence "started" twice, but it is refused while
    // the first one runs and leaves no other trace in the story.
    GameManager::LoadLevel(0);
    EXPECT_THAT(TakeErrors(), ElementsAre("You already heave a scene loading."));
    Finish();

    EXPECT_THAT(story, ElementsAre("started", "started", "cover over Menu", "activated 1", "unloaded 0", "between",
                                   "slow 0", "Loading 0", "Loading 1", "Loading 0.5", "Loading 0.5", "activated 2",
                                   "loaded 2", "finish in Level", "unloaded 1"));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Scenes::Find("Menu") || Scenes::Find("Loading"));
}

TEST_F(SceneFlow, TheSwitchEndsAtTheActivationAndTheScreenFinishesOnItsOwn) {
    const RoutineHandle load = RoutineHandler::Run(LoadingHandler::LoadingRoutine(2));
    ASSERT_TRUE(RunUntil([] { return !story.empty() && story.back() == "finish in Level"; }));
    // The routine is over once Level is active, yet the loading scene is still up: IsLoading()
    // stays true until its screen has finished and scene 1 is unloaded.
    EXPECT_FALSE(load.IsRunning());
    EXPECT_TRUE(LoadingHandler::IsLoading());
    Finish();
    EXPECT_EQ(story.back(), "unloaded 1");
}

TEST_F(SceneFlow, SeveralScenesFinishOnceWithTheLastActive) {
    GameManager::LoadLevel(std::vector{2, 0});
    Finish();
    EXPECT_THAT(std::vector(story.end() - 6, story.end()),
                ElementsAre("activated 2", "loaded 2", "activated 0", "loaded 0", "finish in Menu", "unloaded 1"));
}

TEST_F(SceneFlow, NoFailureLeavesALoadRunning) {
    GameManager::LoadLevel("Nowhere");
    GameManager::LoadLevel(17);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("17")));
    EXPECT_FALSE(LoadingHandler::IsLoading());
    EXPECT_EQ(Scenes::Active().Name(), "Menu");

    GameManager::LoadLevel("Broken");
    Finish();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken")));

    // The exceptions of the cover's two routines and of the listener are logged, and the switch
    // still goes through to Level.
    Cover::Throws = true;
    GameManager::OnSceneLoadedListeners().Add([](int) { throw std::runtime_error("listener"); });
    GameManager::LoadLevel(2);
    Finish();
    EXPECT_THAT(TakeErrors(), ElementsAre("cover over", "listener", "finish in"));
    EXPECT_EQ(Scenes::Active().Name(), "Level");
}

TEST_F(SceneFlow, AHundredSwitchesLeaveNothingOfTheirScenesRunning) {
    DefineTemplate("Test/Busy", R"({"components": {"Busy": {}}})");
    GameManager::OnBeforeLevelLoaded().Add(PoolManagement::ObjectPool::ClearCache);
    int lateCalls = 0;

    for (int i = 0; i < 100; ++i) {
        PoolManagement::ObjectPool::Spawn("Test/Busy", {});
        PoolManagement::ObjectPool::Spawn<Busy>("Test/Busy", {})->Despawn(false);
        RoutineHandler::Invoke([&lateCalls] { ++lateCalls; }, 0.1f);
        if (i % 3 == 0) {
            GameManager::ReloadLevel();
        } else {
            // Goes to scene 2 for odd and 0 for even i: 1 gives 2, 2 gives 0, 4 gives 0, 5 gives
            // 2.
            GameManager::LoadLevel(i % 2 * 2);
        }
        Finish();
        // Some steps must have been counted by the time the switch is over. The exchange sets the
        // counter back to 0, so the two frames after it show whether anything of the old copies
        // still runs.
        ASSERT_GT(std::exchange(Busy::Steps, 0), 0);
        RunFrames(2);
        ASSERT_EQ(Busy::Steps, 0);
    }
    // Calls delayed through RoutineHandler belong to no scene and survive the switch, so none of
    // the 100 is lost.
    EXPECT_EQ(lateCalls, 100);
    EXPECT_EQ(Scenes::All().size(), 2u);
}

} // namespace
} // namespace Zeph
