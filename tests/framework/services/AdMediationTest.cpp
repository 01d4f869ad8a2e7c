/*
 * Checks how AdMediationService answers requests while the network reports loads, closings,
 * rewards and failures in varying order. The tests play the network by calling FakeAdNetwork and
 * its adverts, and Ask() collects the outcomes by name in Answers. Started() comes before an
 * advert can be shown: it reports the initialisation as successful, then looks up the advert and
 * reports it as loaded.
 */
#include "ServicesTest.h"

#include "engine/base/Time.h"
#include "framework/services/admediation/AdMediationService.h"
#include "support/FakeAdNetwork.h"

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdMediationTest : public ServicesTest {
protected:
    AdMediationTest() {
        Ads.Placements = {
            {"video", AdFormatEnum::RewardedVideo, {}, {"videoUnit"}},
            {"break", AdFormatEnum::Interstitial, {}, {"breakUnit"}},
            {"banner", AdFormatEnum::Banner, {}, {"bannerUnit"}},
        };
        Ads.StartInitialization();
    }

    FakeAdvert& Started(const std::string& unitId = "videoUnit") {
        Network.InitSucceeded();
        Network.Adverts.at(unitId)->Loaded();
        return *Network.Adverts.at(unitId);
    }

    void Ask(const std::string& who, std::string_view placement = "video") {
        Ads.ShowRewardedVideo(
            placement, [=, this] { Answers.push_back(who + " won"); }, [=, this] { Answers.push_back(who + " lost"); });
    }

    // Declared before Ads because members are built in order: the fake is in place when the
    // service is constructed.
    FakeAdNetwork& Network = Replace<IAdNetwork, FakeAdNetwork>();
    AdMediationService Ads;
    std::vector<std::string> Answers;
};

TEST_F(AdMediationTest, RequestsThatCannotBeShownFailAtOnce) {
    Ask("early");
    Network.InitFailed();
    EXPECT_FALSE(Ads.IsMediationServiceInitialized());

    // A success after the failed attempt still starts the service.
    FakeAdvert& video = Started();
    EXPECT_TRUE(Ads.HasRewardedVideo("video"));
    Ask("banner", "banner");
    video.Ready = false;
    Ask("unready");
    Ads.ShowRewardedVideo("video", nullptr, nullptr);
    EXPECT_THAT(Answers, ElementsAre("early lost", "banner lost", "unready lost"));
    EXPECT_THAT(video.Showings, IsEmpty());
    EXPECT_FALSE(Ads.HasRewardedVideo("video") || Ads.ShowRewardedVideo("break").Result());
}

TEST_F(AdMediationTest, APlacementConfiguredTwiceKeepsTheServiceFromStarting) {
    Ads.Placements.push_back(Ads.Placements.front());
    // The check runs when the network reports success, so the exception leaves through that report
    // and not through StartInitialization().
    EXPECT_THROW(Network.InitSucceeded(), DataError);
    EXPECT_FALSE(Ads.IsMediationServiceInitialized());
}

TEST_F(AdMediationTest, ARewardCountsBeforeTheCloseAndForTwoRealSecondsAfter) {
    FakeAdvert& video = Started();
    Time::SetTimeScale(0);

    Ask("prompt");
    video.Rewarded(video.Showings.back());
    EXPECT_THAT(Answers, IsEmpty());
    video.Closed();
    EXPECT_THAT(Answers, ElementsAre("prompt won"));
    // Loaded once at the start and again right at the close, although game time stands still.
    EXPECT_EQ(video.Loads, 2);

    // The reward may follow the close by about 2 real seconds: at 1.9 it still wins, at 2.1 it is
    // lost.
    for (const auto& [who, delay] : {std::pair("slow", 1.9), {"late", 2.1}}) {
        Ask(who);
        video.Closed();
        RunSeconds(delay);
        video.Rewarded(video.Showings.back());
        RunSeconds(3);
    }
    EXPECT_THAT(Answers, ElementsAre("prompt won", "slow won", "late lost"));
}

TEST_F(AdMediationTest, ALateRewardNeverPaysForTheNextAdvert) {
    FakeAdvert& video = Started();
    Ask("first");
    video.Closed();
    RunSeconds(3);

    Ask("skipped");
    // Belongs to the first showing, which has had its answer, so it doesn't count for the one on
    // screen now.
    video.Rewarded(video.Showings.front());
    video.Closed();
    RunSeconds(3);
    EXPECT_THAT(Answers, ElementsAre("first lost", "skipped lost"));
}

TEST_F(AdMediationTest, OverlappingRequestsEachGetOneAnswerOfTheirOwn) {
    FakeAdvert& video = Started();
    Ask("skipped");
    Ask("impatient");
    video.Closed();

    Ask("watched");
    video.Rewarded(video.Showings.back());
    video.Closed();
    video.Closed();

    Ask("broken");
    video.DisplayFailed();
    video.Closed();
    RunSeconds(3);
    // impatient is refused while skipped is on screen. skipped has no reward at its close and is
    // answered when its 2 seconds are up, after the requests that followed it. The surplus
    // Closed() calls add no answer.
    EXPECT_THAT(Answers, ElementsAre("impatient lost", "watched won", "broken lost", "skipped lost"));
}

TEST_F(AdMediationTest, TheAwaitableFormEndsWithTheAdvert) {
    FakeAdvert& video = Started();
    const Task<bool> watched = Ads.ShowRewardedVideo("video");
    video.Rewarded(video.Showings.back());
    EXPECT_FALSE(watched.IsDone());
    video.Closed();
    EXPECT_TRUE(watched.Result());
}

TEST_F(AdMediationTest, ReloadsWaitHalfASecondOfGameTime) {
    FakeAdvert& interstitial = Started("breakUnit");
    Ads.ShowInterstitial("break");
    interstitial.Closed();
    RunSeconds(0.4);
    EXPECT_FALSE(Ads.HasInterstitial("break"));
    EXPECT_EQ(interstitial.Loads, 1);
    RunSeconds(0.2);
    EXPECT_EQ(interstitial.Loads, 2);

    Time::SetTimeScale(0);
    // A failed load is retried after the same half second, which doesn't pass at time scale 0.
    interstitial.LoadFailed();
    RunSeconds(5);
    EXPECT_EQ(interstitial.Loads, 2);
    Time::SetTimeScale(1);
    RunSeconds(0.6);
    EXPECT_EQ(interstitial.Loads, 3);

    interstitial.Loaded();
    EXPECT_TRUE(Ads.HasInterstitial("break"));
}

} // namespace
} // namespace Zeph
