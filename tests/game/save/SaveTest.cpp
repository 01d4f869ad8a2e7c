/*
 * Runs the game's start-up against a save file on disk and a cloud copy in memory, then checks
 * what ends up in each. A record travels from the written text through migration and limits, is
 * merged with the cloud copy, and goes back out to both places. Tests therefore arrange the
 * cloud's copy and mood before start-up runs. The cloud object is shared with the services, so a
 * test can inspect it or change its mood while the game is running.
 */
#include "game/BootedGameTest.h"

#include "engine/Application.h"
#include "engine/base/Json.h"
#include "engine/platform/IGamesService.h"
#include "engine/platform/ISavedGames.h"
#include "engine/platform/Services.h"
#include "framework/utilities/files/DirectoryHelper.h"
#include "framework/utilities/files/FileHelper.h"
#include "game/app/AppController.h"
#include "game/save/SylvaDataController.h"
#include "game/tables/MapSettingsDatabase.h"

namespace Sylva {
namespace {

using namespace SylvaDataController;

/// One saved game in memory, behind a service that can be made to fail or to keep silent.
struct Cloud final : ISavedGames {
    // The mood only affects Load: Failing throws, Silent keeps waiting, and Helpful answers at
    // once. Listing and saving work in every mood.
    enum class Mood { Helpful, Failing, Silent };

    bool IsEnabled() const override { return true; }
    Task<std::vector<std::string>> ListNames() override {
        // The round brackets choose the constructor of a count and a value, so without a copy the
        // list is empty.
        co_return std::vector<std::string>(Copy ? 1 : 0, "cloudData");
    }

    Task<std::optional<Bytes>> Load(std::string) override {
        if (Is == Mood::Failing) throw std::runtime_error("offline");
        // The mood is asked again every frame, so a silent service answers late as soon as a test
        // makes it helpful.
        while (Is == Mood::Silent) {
            co_await NextFrame();
        }
        if (!Copy) co_return std::nullopt;
        co_return Bytes(Copy->begin(), Copy->end());
    }

    Task<> Save(std::string, Bytes bytes, SavedGameMetadata metadata) override {
        // Writes are accepted in every mood, so a save that should have been held back shows up as
        // a changed copy.
        Copy.emplace(bytes.begin(), bytes.end());
        Description = metadata.Description;
        co_return;
    }

    Mood Is = Mood::Helpful;
    std::optional<std::string> Copy;
    std::string Description;
};

class Saves : public BootedGameTest {
protected:
    // The cloud member is already built when the constructor body runs, and the service is in
    // place before a test starts the game.
    Saves() { Services::Provide<ISavedGames>(cloud); }

    /// Runs start-up to its end with that text as the local save.
    void StartWith(const std::string& local) {
        DirectoryHelper::CreateIfNotExists(DataFolder + "/Documents");
        FileHelper::WriteAllText(SaveFile(), local);
        ASSERT_TRUE(Reaches("Intro"));
    }

    // Version 4 is the one that a new record carries. The light takes no part in choosing a
    // record, so it serves as the mark that tells which one won.
    static std::string Record(int completedLevels, int starts, int light) {
        return R"({"SYLVA_BS_VERSION":4,"CompletedLevels":)" + std::to_string(completedLevels) +
               R"(,"GameStartCount":)" + std::to_string(starts) + R"(,"TotalLight":)" + std::to_string(light) + "}";
    }

    // Takes a record through OnReBuild alone, without start-up, the disk or the cloud.
    static SylvaData Rebuilt(std::string_view json) {
        SylvaData data = FromJson<SylvaData>(json);
        data.OnReBuild();
        return data;
    }

    std::string SaveFile() const { return DataFolder + "/Documents/SylvaData"; }
    // Parses the file anew at each call, so it shows what was really written and not what is in
    // memory.
    SylvaData OnDisk() const { return FromJson<SylvaData>(FileHelper::ReadAllText(SaveFile())); }

    std::shared_ptr<Cloud> cloud = std::make_shared<Cloud>();
};

TEST_F(Saves, ANewPlayerIsSavedHereAndInTheEmptyCloud) {
    ASSERT_TRUE(Reaches("Intro"));
    const SylvaData saved = OnDisk();
    EXPECT_EQ(saved.SYLVA_BS_VERSION, 4);
    EXPECT_EQ(saved.GameStartCount, 1);
    EXPECT_EQ(saved.LifeSlots, 5);
    EXPECT_EQ(saved.MusicVolume, 1);
    EXPECT_EQ(saved.ConversionStartTime, "-1");
    // The user id has the shape of a UUID in lowercase hexadecimal: groups of 8, 4, 4, 4 and 12
    // digits.
    EXPECT_THAT(saved.UserID, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(FromJson<SylvaData>(cloud->Copy.value()).UserID, saved.UserID);
    EXPECT_THAT(cloud->Description, testing::MatchesRegex("Save time: 2030.*\nCompleted map count: 0"));
}

TEST_F(Saves, OldRecordsAreMigrated) {
    // The record brings 10 light of its own; the other 189 come from the migration.
    EXPECT_EQ(
        Rebuilt(R"({"SYLVA_BS_VERSION":1,"TotalCells":3,"Lives":2,"TreeSlotCount":5,"TotalLight":10})").TotalLight,
        199);

    const MapSettingsDatabase& levels = MapSettingsDatabase::Instance();
    // The list is indexed by level, so level 1 has 3 stars, level 2 has 2 and level 5 has 1.
    // Levels 3 and 4 have none and add no light.
    const SylvaData veteran = Rebuilt(R"({"SYLVA_BS_VERSION":1,"CompletedLevels":5,"StarCounts":[0,3,2,0,0,1]})");
    EXPECT_EQ(veteran.TotalLight, levels.GetMapSetting(1)->CompletionLightReward3 +
                                      levels.GetMapSetting(2)->CompletionLightReward2 +
                                      levels.GetMapSetting(5)->CompletionLightReward1);
    // The 5 is the number of slots that a new record starts with; the reward comes on top.
    EXPECT_EQ(veteran.LifeSlots, 5 + levels.GetMapSetting(5)->CompletionLifeSlotReward);

    // The ability comes with the second completed level, so 1 and 2 are the two sides of the
    // limit.
    EXPECT_FALSE(Rebuilt(R"({"SYLVA_BS_VERSION":3,"CompletedLevels":1})").HasAbilityLightThrow);
    EXPECT_TRUE(Rebuilt(R"({"SYLVA_BS_VERSION":3,"CompletedLevels":2})").HasAbilityLightThrow);

    // A version above the current one is accepted too, and rebuilding the result once more must
    // not change a character of it.
    const std::string current = ToJson(Rebuilt(R"({"SYLVA_BS_VERSION":9,"CompletedLevels":31,"MusicVolume":0.5})"));
    EXPECT_THAT(current, testing::HasSubstr(R"("CompletedLevels":31)"));
    EXPECT_EQ(ToJson(Rebuilt(current)), current);
}

TEST_F(Saves, AnAbsurdRecordIsBroughtIntoRange) {
    StartWith(R"({"SYLVA_BS_VERSION":-2147483648,"CompletedLevels":2147483647,"TreeSlotCount":2147483647,
        "TotalCells":2147483647,"StarCounts":[9,-4,2],"PickedUpLights":null,"MusicVolume":7,"SoundVolume":-1})");
    // One light more than the largest int must stay at that limit instead of wrapping round to a
    // negative number.
    AddLight(1);
    EXPECT_EQ(GetTotalLight(), std::numeric_limits<int>::max());
    EXPECT_EQ(GetCompletedLevels(), 31);
    // The counts 9, -4 and 2 are limited to 3, 0 and 2, which makes 5.
    EXPECT_EQ(GetTotalStars(), 5);
    // Level 31 lies beyond the three entries of the list and reads as no stars.
    EXPECT_EQ(GetStars(31), 0);
    EXPECT_EQ(GetMusicVolume(), 1);
    EXPECT_EQ(GetSoundVolume(), 0);
    // A null list counts as an empty one.
    EXPECT_FALSE(IsLightPickedUp(0));
}

TEST_F(Saves, LivesStopAtZeroStarsOnlyRiseAndOrbsBelongToTheirLevel) {
    StartWith("{}");
    // Seven are taken from five, so the last two must leave the number at 0.
    for (int i = 0; i < 7; ++i) {
        AddLifeSlots(-1, true);
    }
    SetStars(3, 2);
    // The worse result comes second and must not replace the 2 stars.
    SetStars(3, 1);
    AppController::Instance().CurrentLevel = 12;
    AddLightPickedUp(7);
    // The same orb index in another level is another orb, so it is not yet picked up here.
    AppController::Instance().CurrentLevel = 11;
    EXPECT_FALSE(IsLightPickedUp(7));

    SetVantroGameSeen(2);
    EXPECT_EQ(OnDisk().LifeSlots, 0);
    EXPECT_EQ(OnDisk().StarCounts[3], 2);
    // The stored key is the level times 10000 plus the orb's index: 12 * 10000 + 7.
    EXPECT_THAT(OnDisk().PickedUpLights, testing::ElementsAre(120007));

    ResetSylvaData();
    EXPECT_FALSE(HasVantroGameSeen(2));
    // The reset reaches the cloud as well, where the slots are back at 5.
    EXPECT_EQ(FromJson<SylvaData>(cloud->Copy.value()).LifeSlots, 5);
}

struct Merge {
    int CompletedLevels;
    int Starts;
    bool CloudWins;
};

class CloudMerge : public Saves, public testing::WithParamInterface<Merge> {};

TEST_P(CloudMerge, ChoosesByLevelsThenByStarts) {
    cloud->Copy = Record(GetParam().CompletedLevels, GetParam().Starts, 222);
    StartWith(Record(5, 10, 111));
    const int light = GetParam().CloudWins ? 222 : 111;
    EXPECT_EQ(GetTotalLight(), light);
    // The winner has to be the same in memory, on disk and in the cloud, so the losing side is
    // overwritten.
    EXPECT_EQ(OnDisk().TotalLight, light);
    EXPECT_EQ(FromJson<SylvaData>(cloud->Copy.value()).TotalLight, light);
}

// The local record has 5 levels and 10 starts. Equal levels go to the cloud even with a single
// start; with 4 levels it still wins by 11 starts, but 10 are not enough.
INSTANTIATE_TEST_SUITE_P(Saves, CloudMerge, testing::Values(Merge{5, 1, true}, Merge{4, 11, true}, Merge{4, 10, false}),
                         [](const auto& merge) {
                             return std::to_string(merge.param.CompletedLevels) + "Levels" +
                                    std::to_string(merge.param.Starts) + "Starts";
                         });

/// However the copy fails to be read, the game starts with the local record and leaves the copy alone.
class UnreadCloud : public Saves {
protected:
    // The mood must be set before this is called, since start-up runs within it.
    void ExpectUntouched(const std::string& copy) {
        cloud->Copy = copy;
        StartWith(Record(5, 10, 111));
        // From here a waiting Load can finish, and the second of frames gives it time to. Neither
        // that late answer nor the explicit save may then touch the copy or the local light.
        cloud->Is = Cloud::Mood::Helpful;
        RunSeconds(1);
        SaveData();
        EXPECT_EQ(GetTotalLight(), 111);
        EXPECT_EQ(cloud->Copy, copy);
    }
};

TEST_F(UnreadCloud, Failing) {
    cloud->Is = Cloud::Mood::Failing;
    ExpectUntouched(Record(20, 50, 222));
}

TEST_F(UnreadCloud, Silent) {
    cloud->Is = Cloud::Mood::Silent;
    ExpectUntouched(Record(20, 50, 222));
}

TEST_F(UnreadCloud, Malformed) {
    ExpectUntouched(R"({"CompletedLevels": 20, )");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Saves, ACloudCopyThatStaysDamagedIsKeptAsideAndReplaced) {
    cloud->Copy = "{ruined";
    StartWith(Record(5, 10, 111));
    EXPECT_EQ(FileHelper::ReadAllText(DataFolder + "/Documents/cloudData.bad"), "{ruined");

    // Runs the sign-in a second time in the same process, as the next start would. The named
    // variable keeps the task alive while the frames run.
    const Task<> nextStart = StartAuthentication();
    RunSeconds(1);
    SaveData();
    // The copy was unreadable twice, so the local record may now take its place; after the first
    // time it had only been set aside.
    EXPECT_EQ(FromJson<SylvaData>(cloud->Copy.value()).TotalLight, 111);
    // Counts the errors of both attempts, as none were taken in between.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(UnreadCloud, LoginAnsweredTooLate) {
    struct SlowLogin final : IGamesService {
        void Activate() override {}
        void EnableDebugLog() override {}
        void Authenticate(SignInAnswer answer) override {
            // A login asked for before a record is loaded gets no answer at all, so start-up has
            // to go on without one.
            if (HasCurrentData()) answer(true, "");
        }
        LocalUser User() const override { return {}; }
        void ReportProgress(const std::string&, float, std::function<void(bool)>) override {}
        void ReportScore(std::int64_t, const std::string&) override {}
        void ShowAchievements() override {}
        void ShowLeaderboards() override {}
    };
    Services::Provide<IGamesService>(std::make_shared<SlowLogin>());
    ExpectUntouched(Record(20, 50, 222));
}

TEST_F(Saves, GoingToTheBackgroundSavesAndSchedulesTheReminders) {
    ASSERT_TRUE(Reaches("Intro"));
    AddLight(7);
    Application::SetPaused(true);
    EXPECT_EQ(FromJson<SylvaData>(cloud->Copy.value()).TotalLight, 7);
    EXPECT_THAT(FileHelper::ReadAllText(DataFolder + "/Notifications.json"),
                testing::HasSubstr(std::to_string(static_cast<std::int64_t>(Clock.UnixTime()) + 7 * 24 * 3600)));

    Application::SetPaused(false);
    AppController::Instance().IsWatchingVideo = true;
    AddLight(1);
    Application::SetPaused(true);
    // The light is 8 by now, so a 7 in the cloud proves that this pause did not save.
    EXPECT_EQ(FromJson<SylvaData>(cloud->Copy.value()).TotalLight, 7) << "a video only seems to leave the game";
}

} // namespace
} // namespace Sylva
