/*
 * Checks how coroutines advance with frames and what ends them. Routines belong to their host and
 * end when it is deactivated; the host's tasks run on until it is destroyed. A counter shared with
 * the fixture shows how many steps were taken. Other tests chain tasks, let them fail, or wait
 * under a changed time scale.
 */
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Host final : public Component {
public:
    Routine Count(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++*Steps;
            co_await NextFrame();
        }
    }

    Task<int> CountAsTask(int frames) {
        co_await Count(frames);
        co_return frames;
    }

    Routine StopFromInside() {
        StopAllRoutines();
        co_return;
    }

    Routine CountAfter(Routine first) {
        co_await std::move(first);
        ++*Steps;
    }

    // Shared, so that the fixture can still read the count after the host is destroyed.
    std::shared_ptr<int> Steps = std::make_shared<int>();
};

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("failed");
}

Task<int> AddOne(Task<int> task) {
    co_return co_await task + 1;
}

Task<int> AddTwo(Task<int> task) {
    co_return co_await AddOne(task) + 1;
}

// Turns a wait into a task, whose IsDone a test can ask.
Task<> Await(Wait wait) {
    co_await std::move(wait);
}

class CoroutineTest : public EngineTest {
protected:
    Host& host = SceneObject::Create("host").AddComponent<Host>();
    std::shared_ptr<int> steps = host.Steps;
};

TEST_F(CoroutineTest, DeactivationEndsRoutinesButOnlyDestructionEndsTasks) {
    RunFrames();
    const RoutineHandle routine = host.StartRoutine(host.Count(100));
    const Task<int> task = host.CountAsTask(100);
    EXPECT_EQ(*steps, 2) << "first steps run inside the call";
    RunFrames();
    EXPECT_EQ(*steps, 4);

    host.GetSceneObject().SetActive(false);
    RunFrames();
    EXPECT_FALSE(routine.IsRunning());
    // Only the task took a step in this frame: 4 + 1 = 5.
    EXPECT_EQ(*steps, 5);

    DestroyImmediate(host.GetSceneObject());
    RunFrames(2);
    EXPECT_EQ(*steps, 5);
    EXPECT_THROW(task.Result(), NullReferenceError);
}

TEST_F(CoroutineTest, AWaiterGoesOnAfterAFailureButNotAfterAStop) {
    // The stop also ends the routine that waits, so it adds no step. The one waiting for Fail goes
    // on after the error is logged and adds the single step.
    host.StartRoutine(host.CountAfter(host.StopFromInside()));
    host.StartRoutine(host.CountAfter(Fail()));
    RunFrames(3);
    EXPECT_EQ(*steps, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("failed"));
}

TEST_F(CoroutineTest, AChainOfTasksUnwindsInOneFrameAndAnUnseenFailureIsLoggedOnce) {
    const TaskSource<int> source;
    const Task<int> sum = AddTwo(source.GetTask());
    RunFrames(2);
    // The result passes through both waiting tasks within one frame: 40 + 1 + 1 = 42.
    source.SetResult(40);
    RunFrames();
    EXPECT_EQ(sum.Result(), 42);

    const TaskSource<int> failing;
    // The returned task is dropped, so nobody can read its failure. It passes through two tasks
    // but must be logged once, not once for each.
    AddTwo(failing.GetTask());
    failing.SetFailure(std::make_exception_ptr(std::runtime_error("lost")));
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("lost"));
}

TEST_F(CoroutineTest, OnlyGameTimeWaitsFeelTheTimeScale) {
    Time::SetTimeScale(0.5f);
    const Task<> scaled = Await(WaitForSeconds(1));
    const Task<> unscaled = Await(WaitForUnscaledSeconds(1));
    // At half speed 1.1 s are 0.55 s of game time, too little for the scaled wait; after 2.1 s it
    // is 1.05.
    RunSeconds(1.1);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    RunSeconds(1);
    EXPECT_TRUE(scaled.IsDone());
}

} // namespace
} // namespace Engine
