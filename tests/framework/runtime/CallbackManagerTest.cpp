/*
 * Checks the jobs that call a receiver back from the frame passes. A call such as DelayedCallback
 * registers a job for a receiver and a method id and returns a token; each pass then calls
 * OnCallback with that id and a time or progress, and the Recorder logs the pairs. The token can
 * pause, reverse, finish or cancel its job. The later tests cover what happens when receivers die,
 * throw, register or cancel in the middle of a pass.
 */
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "support/EngineTest.h"

#include "engine/base/Time.h"

namespace Zeph {
namespace {

using namespace CallbackManager;
using testing::ElementsAre;
using Calls = std::vector<std::pair<int, float>>;

struct Recorder : CallbackReceiver {
    void OnCallback(int methodID, float time) override {
        Heard.emplace_back(methodID, time);
        // The hook runs after the call was logged, so a hook that throws or cancels jobs still
        // leaves its entry.
        if (Then) Then(methodID);
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, time] : Heard) {
            ids.push_back(id);
        }
        return ids;
    }

    Calls Heard;
    std::function<void(int)> Then;
};

class Callbacks : public EngineTest {
protected:
    // A power of two is exact in binary, as are its small multiples, so the tests can compare
    // times with plain equality.
    static constexpr float Step = 1.0f / 64;
    Callbacks() {
        FrameSeconds = Step;
        RunFrames();
    }

    Recorder receiver;
};

TEST_F(Callbacks, EachKindOfJobMakesItsCalls) {
    Recorder* const to = &receiver;
    // Each case lists what is heard within five frames. A delay of four steps still makes it and
    // one of five does not. With two ids, the second is called once at the end with 0, and a
    // period of 0 reports 1 straight away.
    const std::pair<std::function<JobCancellationToken()>, Calls> cases[] = {
        {[&] { return DelayedCallback(to, 1, 4 * Step); }, {{1, 0}}},
        {[&] { return DelayedCallback(to, 1, 5 * Step); }, {}},
        {[&] { return RepeatCallback(to, 1, 1.25f * Step); }, {{1, 0}, {1, 0}}},
        {[&] { return PeriodicCallback(to, 1, 4 * Step); }, {{1, 0.25}, {1, 0.5}, {1, 0.75}, {1, 1}}},
        {[&] { return PeriodicCallback(to, 1, 2, 2 * Step); }, {{1, 0.5}, {1, 1}, {2, 0}}},
        {[&] { return PeriodicCallback(to, 1, 0.0f); }, {{1, 1}}},
        {[&] { return PeriodicCallbackInverse(to, 1, 4 * Step); }, {{1, 0.75}, {1, 0.5}, {1, 0.25}, {1, 0}}},
        {[&] { return PeriodicCallbackInverse(to, 1, 2, 2 * Step); }, {{1, 0.5}, {1, 0}, {2, 0}}},
        {[&] { return CallOnce(to, 1); }, {{1, Step}}},
        {[&] { return OnLateUpdate(to, 1); }, Calls(5, {1, Step})},
        {[&] { return CallNextFrame(to, 1, 4); }, {{1, Step}}},
        {[&] { return CallNextFrame(to, 1, 5); }, {}},
    };
    for (int index = 0; const auto& [start, expected] : cases) {
        JobCancellationToken token = start();
        RunFrames(5);
        // Jobs such as OnLateUpdate never end by themselves and would be heard in the next case.
        // For a job that is already over, this must do nothing.
        token.Cancel();
        EXPECT_EQ(std::exchange(receiver.Heard, {}), expected) << "case " << index;
        ++index;
    }
}

TEST_F(Callbacks, ScaledJobsWaitWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    DelayedCallback(&receiver, 1, 0, false);
    // The last argument makes the job run on unscaled time, so this one is heard although game
    // time stands still.
    DelayedCallback(&receiver, 2, 0, true);
    RunFrames(3);
    EXPECT_THAT(receiver.Ids(), ElementsAre(2));
}

TEST_F(Callbacks, ATokenSteersItsJobAndNeverTheNextUserOfTheRecord) {
    JobCancellationToken token = PeriodicCallback(&receiver, 1, 2, 4 * Step);
    RunFrames(2);
    token.SetDelay(8 * Step);
    token.Reverse();
    token.Pause();
    RunFrames(2);
    token.Restart();
    RunFrames();
    token.ForceFinish();
    // The first two frames reach 0.5. With the delay doubled a step is worth an eighth, so the
    // reversed job goes to 0.375, and the two paused frames leave no entry. Finishing a reversed
    // job reports 0 and then calls method 2.
    EXPECT_EQ(receiver.Heard, (Calls{{1, 0.25}, {1, 0.5}, {1, 0.375}, {1, 0}, {2, 0}}));

    RunFrames();
    const JobCancellationToken next = PeriodicCallback(&receiver, 3, 0.0f);
    // A token belongs to one use of a job record. The first job is over, so its token must not
    // cancel the new one even if that took over the record.
    token.Cancel();
    next.SetDelay(2 * Step);
    RunFrames();
    EXPECT_EQ(receiver.Heard.back(), std::pair(3, 0.5f));
}

TEST_F(Callbacks, JobsRunInOrderAndOneRegisteredInAPassJoinsIt) {
    OnUpdate(&receiver, 1);
    JobCancellationToken second = OnUpdate(&receiver, 2);
    OnUpdate(&receiver, 3);
    second.Cancel();
    RunFrames();
    receiver.Then = [this](int id) {
        if (id == 1) OnUpdate(&receiver, 4);
    };
    RunFrames();
    // The first frame gives 1 and 3. In the second, 4 is registered while 1 is being called and is
    // still reached at the end of that same pass.
    EXPECT_THAT(receiver.Ids(), ElementsAre(1, 3, 1, 3, 4));
}

TEST_F(Callbacks, CancellingAllInsideAPassSkipsNoPersistentJob) {
    OnUpdate(&receiver, 1);
    OnUpdatePersistent(&receiver, 2);
    OnUpdate(&receiver, 3);
    // Job 1 cancels itself and 3 while the pass is running. The pass must still reach 2, which is
    // persistent and is heard in both frames.
    receiver.Then = [](int) { CancelJobs(); };
    RunFrames(2);
    EXPECT_THAT(receiver.Ids(), ElementsAre(1, 2, 2));
}

TEST_F(Callbacks, AJobEndsUnheardWithItsReceiverAndOnceIfThatThrows) {
    auto doomed = std::make_unique<Recorder>();
    const JobCancellationToken orphan = OnUpdate(doomed.get(), 1);
    // The receiver dies while its job is waiting, so the job has to end without calling it.
    doomed.reset();
    CallOnce(&receiver, 2);
    CallOnce(&receiver, 3);
    receiver.Then = [](int) { throw std::runtime_error("ouch"); };
    RunFrames(2);
    EXPECT_FALSE(orphan.IsRunning());
    // Two frames have run and each id is there once, so a job that throws is not tried again, nor
    // does it keep the next one from running.
    EXPECT_THAT(receiver.Ids(), ElementsAre(2, 3));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

struct Blinker final : CallbackBehaviour<> {
    static constexpr std::string_view TypeName = "Blinker";

    void OnCallback(int, float) override { ++Blinks; }
    // Drives the forgotten job by hand in the middle of destruction, when it must no longer reach
    // OnCallback.
    void OnDestroyPartial() override { Forgotten.MoveNext(0); }

    Token First{this};
    Token Second{this};
    JobCancellationToken Forgotten;
    // Static, so that the count can still be read after the object is gone, which is why the test
    // resets it first.
    static inline int Blinks = 0;
};

TEST_F(Callbacks, ABehavioursTokensAreCancelledWithItAndDestroyingSilencesTheRest) {
    Blinker::Blinks = 0;
    SceneObject& object = SceneObject::Create("Blinker");
    Blinker& blinker = object.AddComponent<Blinker>();
    // First is overwritten on the next line, so only the plain token Forgotten still refers to
    // this job. Deactivating the object cancels the jobs held by First and Second but not this
    // one.
    blinker.Forgotten = blinker.First = OnUpdate(&blinker, 0);
    blinker.First = OnUpdate(&blinker, 0);
    blinker.Second = OnUpdate(&blinker, 0);

    object.SetActive(false);
    RunFrames();
    EXPECT_EQ(Blinker::Blinks, 1) << "only the job whose token was overwritten goes on";

    DestroyImmediate(object);
    RunFrames();
    EXPECT_EQ(Blinker::Blinks, 1);
}

TEST(CallbackReceiver, FreeTokensCancelsInTheOrderOfDeclaration) {
    // Each job tells its own list when it ends.
    struct Noting final : IJobFinish {
        Noting(std::string& notes, char letter) : notes(notes), letter(letter) {}
        void OnJobFinish() override { notes += letter; }
        std::string& notes;
        char letter;
    };
    struct Three final : CallbackReceiver {
        void OnCallback(int, float) override {}
        Token A{this}, B{this}, C{this};
    } receiver;

    std::string notes;
    Noting a(notes, 'a'), b(notes, 'b'), c(notes, 'c');
    BaseJob first(a), second(b), third(c);
    // The tokens are filled from C to A, so cancelling in the order of assignment would give
    // "cba". A token is made of a job and the Version it had at that time.
    receiver.C = JobCancellationToken(&third, third.Version);
    receiver.B = JobCancellationToken(&second, second.Version);
    receiver.A = JobCancellationToken(&first, first.Version);
    receiver.FreeTokens();
    EXPECT_EQ(notes, "abc");
}

TEST_F(Callbacks, APassOverAThousandJobsAllocatesNothing) {
    struct Counter final : CallbackReceiver {
        void OnCallback(int, float) override { ++Count; }
        int Count = 0;
    } counter;
    JobCancellationToken token;
    for (int i = 0; i < 1000; ++i) {
        token = OnUpdate(&counter, i);
    }

    EXPECT_EQ(AllocationsDuring([&] {
                  // Cancelling the last job and adding another must reuse what is already there,
                  // since any growth would count as an allocation.
                  token.Cancel();
                  RunPass(RUNNER_TYPE_UPDATE);
                  OnUpdate(&counter, 0);
                  RunPass(RUNNER_TYPE_UPDATE);
              }),
              0u);
    // The first pass calls the 999 jobs that are left and the second calls 1000 with the new one.
    EXPECT_EQ(counter.Count, 1999);
}

} // namespace
} // namespace Zeph
