/*
 * Checks ICloud's sign-in, saving and fetching, with fakes that delay or fail on demand and with a
 * cloud folder on disk. Fetch() runs frames until the task ends, and the tests compare its
 * outcome: unavailable, none stored, unreadable or found. FakeSavedGames keeps one copy in Stored
 * whatever name is asked for, while Names is what its listing reports, so the two can be made to
 * disagree.
 */
#include "ServicesTest.h"

#include "engine/base/Time.h"
#include "framework/services/icloud/ICloud.h"
#include "framework/utilities/files/DirectoryHelper.h"
#include "framework/utilities/files/FileHelper.h"

namespace Zeph {
namespace {

using enum CloudFetch::Outcome;
using testing::Contains;
using testing::ElementsAre;

/// Takes its time, and fails as often as it is told to.
struct FakeSavedGames final : ISavedGames {
    bool IsEnabled() const override { return true; }
    Task<std::vector<std::string>> ListNames() override { co_return Names; }

    Task<std::optional<Bytes>> Load(std::string) override {
        co_await WaitForSeconds(0.1f);
        // Counts down with each call and may go below zero, which means no failure; Load() and
        // Save() share the counter.
        if (Failures-- > 0) throw std::runtime_error("offline");
        co_return Stored;
    }

    Task<> Save(std::string, Bytes bytes, SavedGameMetadata) override {
        co_await NextFrame();
        if (Failures-- > 0) throw std::runtime_error("offline");
        Stored = bytes;
    }

    std::vector<std::string> Names;
    std::optional<Bytes> Stored;
    int Failures = 0;
};

class CloudTest : public ServicesTest {
protected:
    CloudFetch Fetch() {
        const Task<CloudFetch> fetch = ICloud::GetProgressFromCloud("cloudData");
        EXPECT_TRUE(RunUntil([&] { return fetch.IsDone(); }));
        return fetch.Result();
    }

    void UseCloudFolder(const std::string& folder) {
        CloudFolder.Set(folder);
        UseDesktopServices();
    }
};

TEST_F(CloudTest, TheFirstAnswerToASignInIsFinal) {
    auto& games = Replace<IGamesService, FakeGamesService>();
    auto& cloud = Replace<ISavedGames, FakeSavedGames>();
    const Task<bool> signIn = ICloud::Init();
    ICloud::SaveProgressToCloud({1}, {}, "cloudData");
    RunSeconds(1);
    // Init() and the save have each asked for a sign-in. The first answer, a refusal, decides for
    // both, so the later success is ignored and nothing is saved.
    ASSERT_EQ(games.Waiting.size(), 2u);
    EXPECT_FALSE(signIn.IsDone());

    games.Waiting[0](false, "no account");
    games.Waiting[1](true, "");
    RunSeconds(1);
    EXPECT_FALSE(signIn.Result());
    EXPECT_EQ(Fetch().Result, Unavailable);
    EXPECT_EQ(games.Waiting.size(), 2u);
    EXPECT_FALSE(cloud.Stored);
    EXPECT_THAT(TakeErrors(), ElementsAre("Social authenticate error: no account"));
}

TEST_F(CloudTest, NoneStoredIsToldFromUnreadable) {
    auto& cloud = Replace<ISavedGames, FakeSavedGames>();
    EXPECT_EQ(Fetch().Result, NoneStored);
    EXPECT_THAT(Logged, Contains("Loading cloud data failed, retrying in 1 second").Times(3));
    // Three attempts of 0.1 s, with a second's wait after each.
    EXPECT_NEAR(Time::GameTime(), 3.3f, 0.15f);

    cloud.Failures = 3;
    EXPECT_EQ(Fetch().Result, Unreadable);
    // Failures is used up, so loading works but yields nothing, while the listing has the name: a
    // copy exists that couldn't be read.
    cloud.Names = {"cloudData"};
    EXPECT_EQ(Fetch().Result, Unreadable);

    cloud.Stored = {7};
    // Two attempts fail and the third delivers.
    cloud.Failures = 2;
    const CloudFetch third = Fetch();
    EXPECT_EQ(third.Result, Found);
    EXPECT_THAT(third.Bytes, ElementsAre(7));
}

TEST_F(CloudTest, AFailedSaveIsLoggedAndTheNextGoesThrough) {
    auto& cloud = Replace<ISavedGames, FakeSavedGames>();
    cloud.Failures = 1;
    ICloud::SaveProgressToCloud({1}, {}, "cloudData");
    ICloud::SaveProgressToCloud({2}, {}, "cloudData");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("offline"));
    // The first save uses up the one failure, so the second stores its bytes.
    EXPECT_EQ(cloud.Stored, ISavedGames::Bytes{2});
}

TEST_F(CloudTest, TheCloudFolderHoldsTheCopyWithoutAnotherFrame) {
    EXPECT_EQ(Fetch().Result, Unavailable);

    const std::string folder = DataFolder + "/cloud";
    UseCloudFolder(folder);
    ICloud::SaveProgressToCloud({'h', 'i'}, {"A greeting"}, "cloudData");
    EXPECT_EQ(FileHelper::ReadAllText(folder + "/cloudData"), "hi");
    EXPECT_EQ(FileHelper::ReadAllText(folder + "/cloudData.txt"), "A greeting");
    // No frame has run since the save, so with a folder both saving and loading complete within
    // the call.
    EXPECT_THAT(ICloud::GetProgressFromCloud("cloudData").Result().Bytes, ElementsAre('h', 'i'));

    EXPECT_THROW(Services::Get<ISavedGames>().Save("../outside", {}, {}).Result(), std::invalid_argument);
    // A directory in the file's place makes the copy present but unreadable.
    DirectoryHelper::CreateIfNotExists(DataFolder + "/blocked/cloudData");
    UseCloudFolder(DataFolder + "/blocked");
    EXPECT_EQ(Fetch().Result, Unreadable);
}

} // namespace
} // namespace Zeph
