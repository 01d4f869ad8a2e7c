/*
 * Checks the game center front over desktop, Android, iOS and scripted services, and the loading
 * of the build settings that it comes from. The game center fixture first runs the preload to its
 * end, because the front exists only once the settings are loaded. A test then switches a phone's
 * service and setting on, or puts an object straight into the front, and reads the callback
 * results from Answers and the platform calls from the fake. The remaining tests cover the shared
 * preload, the written keystore and the command line.
 */
#include "ServicesTest.h"

#include "framework/services/buildconfig/AndroidBuildSettings.h"
#include "framework/services/buildconfig/BuildConfigLoader.h"
#include "framework/services/buildconfig/BuildInformationData.h"
#include "framework/services/buildconfig/BuildSettings.h"
#include "framework/services/buildconfig/CommandLineArgParser.h"
#include "framework/services/gamecenter/GameCenterService.h"
#include "framework/services/gamecenter/LoggingGameCenterServices.h"
#include "framework/services/gamecenter/PhoneGameCenterServices.h"
#include "framework/utilities/files/PathHelper.h"

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BuildConfigTest = ServicesTest;

class GameCenterTest : public ServicesTest {
protected:
    // The preload finishes over later frames, so they are run until it is done. Front dereferences
    // the instance without a check and may be used only after this.
    void SetUp() override {
        const Task<> preload = BuildConfigLoader::InitializeAsync();
        RunUntil([&] { return preload.IsDone(); });
        ASSERT_TRUE(GameCenterService::Instance()) << "The build's settings did not load.";
    }

    /// Switches a phone's service and its setting on, as the build tooling does.
    template <class Service, class Setting>
    static void SwitchTo() {
        // The setting pairs the game's id "first" with the platform's "native.first"; a service
        // looks up reported achievements there.
        const auto service = std::make_shared<Service>();
        service->Preload(service);
        service->OnSwitchConfig(true);
        const auto setting = std::make_shared<Setting>();
        setting->Achievements = {{"first", "native.first"}};
        setting->OnSwitchConfig(true);
    }

    static GameCenterService& Front() { return *GameCenterService::Instance(); }
    static IGameCenterService& Service() { return *Front().ServiceObject.Implementing<IGameCenterService>(); }
    IGameCenterService::Callback Note() {
        return [this](bool success) { Answers.push_back(success); };
    }

    std::vector<bool> Answers;
};

TEST_F(GameCenterTest, TheDesktopPlayerIsSignedInAtOnce) {
    Front().Login(Note());
    // A login without a callback is allowed and adds no answer.
    Front().Login(nullptr);
    EXPECT_THAT(Answers, ElementsAre(true));
    EXPECT_EQ(Logged.back(), "[StandaloneGameCenterService] Login");
    EXPECT_EQ(Front().UserID(), "local-player");
}

TEST_F(GameCenterTest, AndroidWaitsForThePlatformAndDistrustsShortIds) {
    auto& games = Replace<IGamesService, FakeGamesService>();
    SwitchTo<AndroidGooglePlayGameCenterService, AndroidGooglePlayGameCenterSetting>();
    Front().Login(Note());
    Front().Login(Note());
    EXPECT_TRUE(Answers.empty());
    // The fake holds both sign-ins until they are answered here, so each login gets its own
    // result: the first fails, the second succeeds.
    games.Waiting.at(0)(false, "cancelled");
    games.Waiting.at(1)(true, "");
    EXPECT_THAT(Answers, ElementsAre(false, true));

    games.Player = {.IsAuthenticated = true, .Id = "12345"};
    // An id of five characters counts as none; six are enough.
    EXPECT_EQ(Front().UserID(), "");
    games.Player.Id = "123456";
    EXPECT_EQ(Front().UserID(), "123456");

    Front().ReportProgress("first", 1, nullptr);
    Front().ReportScore(1, "best");
    EXPECT_THAT(games.Calls, ElementsAre("Activate", "Activate", "native.first"));
    // A score given to the front left no trace in Calls, while the service called directly refuses
    // it by throwing.
    EXPECT_THROW(Service().ReportScore(1, "best"), std::logic_error);
}

TEST_F(GameCenterTest, AServiceWithoutItsSettingKnowsNoAchievements) {
    IOSGameCenterService service;
    EXPECT_FALSE(service.IsValid());
    // An achievement that cannot be found is logged as an error, and its callback is not run.
    service.ReportProgress("first", 1, Note());
    EXPECT_THAT(TakeErrors(), ElementsAre("Didn't find native achievement with id: first"));
    EXPECT_TRUE(Answers.empty());
}

TEST_F(GameCenterTest, IOSReportsOnlyListedAchievements) {
    auto& games = Replace<IGamesService, FakeGamesService>();
    SwitchTo<IOSGameCenterService, IOSGameCenterSetting>();
    Front().ReportProgress("first", 1, Note());
    // Ids are matched with their case, so "First" is not "first".
    Front().ReportProgress("First", 1, Note());
    Front().ReportScore(1, "front");
    Service().ReportScore(1, "best");
    EXPECT_THAT(games.Calls, ElementsAre("native.first", "best")) << "the front keeps scores to itself";
    EXPECT_THAT(Answers, ElementsAre(true));
    EXPECT_THAT(TakeErrors(), ElementsAre("Didn't find native achievement with id: First"));
}

TEST_F(GameCenterTest, TheFrontTakesAnyServiceOrNone) {
    const auto scripted = std::make_shared<TestGameCenterService>();
    scripted->TestUserId = "tester";
    Front().ServiceObject = scripted;
    // The scripted service leaves this login unanswered, so the one false in Answers comes from
    // the later login without a service.
    Front().Login(Note());
    EXPECT_EQ(Front().UserID(), "tester");

    Front().ServiceObject = {};
    Front().Login(Note());
    EXPECT_EQ(Front().UserName(), std::nullopt);
    EXPECT_THAT(Answers, ElementsAre(false));

    // An object that is no game center service makes Start throw, yet reporting a score to the
    // front is still tolerated.
    Front().ServiceObject = std::make_shared<StoreIdSetting>();
    EXPECT_THROW(Front().Start(), std::bad_cast);
    EXPECT_NO_THROW(Front().ReportScore(1, "best"));
}

TEST_F(BuildConfigTest, AllCallersShareOnePreloadAndItsFailure) {
    Resources::Provide("Catalog.json", R"({"entries": [{"address": "DefineSetting", "labels": ["preload"]}]})");
    const Task<> first = BuildConfigLoader::InitializeAsync();
    const Task<> second = BuildConfigLoader::InitializeAsync();
    RunFrames(2);
    // The setting was absent when the shared load ran. Providing it now does not help, since a
    // third call gets the same failure. EditorInit makes the next call load afresh, over the
    // frames that follow.
    Resources::Provide("DefineSetting.json", R"({"Value": "DEMO"})");
    for (const Task<>& task : {first, second, BuildConfigLoader::InitializeAsync()}) {
        EXPECT_THROW(task.Result(), DataError);
    }

    BuildConfigLoader::EditorInit();
    BuildConfigLoader::InitializeAsync();
    EXPECT_FALSE(DefineSetting::IsInitialized());
    RunFrames(2);
    EXPECT_EQ(DefineSetting::Instance()->Value, "DEMO");
}

TEST_F(BuildConfigTest, SigningSecretsAreNeverWrittenOut) {
    AndroidKeystoreSetting keystore;
    keystore.KeyAlias = "release";
    // The same word in all three fields lets one search catch a leak of any of them.
    keystore.KeyStorePass = keystore.KeyAliasPass = keystore.EncryptionKey = "secret";
    EXPECT_THAT(ToJson(keystore), testing::AllOf(HasSubstr("release"), testing::Not(HasSubstr("secret"))));
}

TEST_F(BuildConfigTest, TheBuildIsDescribedFromItsCommandLine) {
    using namespace CommandLineArgParser;
    EXPECT_THAT(Args().front(), HasSubstr("framework-tests"));
    SetArgs({"-append", "-pipelineNumber", "12"});
    // The last flag has no value, so GetIntKey falls back to 3 and OutputFile stays empty. A value
    // that is present but no number, such as "master", throws instead of falling back.
    AppendArgs({"-releaseType", "master", "-outputFile"});
    EXPECT_EQ(GetIntKey("-pipelineNumber", 0), 12);
    EXPECT_EQ(GetIntKey("-outputFile", 3), 3);
    EXPECT_THROW(GetIntKey("-releaseType", 0), std::invalid_argument);

    BuildInformationData build;
    build.ParseCommandLine();
    EXPECT_EQ(std::tuple(build.Append, build.ReleaseType, build.OutputFile), std::tuple(true, "master", ""));
    EXPECT_EQ(build.Time, "Tuesday, 01 January 2030 02:00:00");

    BuildPathSettings paths;
    // The placeholder with its slash becomes ProjectDir(), and the backslash becomes a forward
    // slash.
    paths.BuildPath = "{ProjectPath}/Builds\\Android";
    EXPECT_EQ(paths.ResolvedBuildPath(), PathHelper::ProjectDir() + "Builds/Android");
}

} // namespace
} // namespace Zeph
