/*
 * Drives the desktop services for adverts, rate prompts, dialogs, the back key and reminders
 * through their fronts, by simulated keys and clicks. The fixture starts them in its constructor
 * and collects what they send back: rate answers in Results, and back presses that reach the game
 * in BackPresses. The tests act, let frames or seconds run, and then check these members, the log,
 * the written file or the objects in the scenes. Effects may arrive only in later frames, so most
 * checks follow some running time.
 */
#include "ServicesTest.h"

#include "engine/Application.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/PressableControls.h"
#include "framework/content/uitools/OverlayCanvas.h"
#include "framework/content/uitools/SharedEventSystem.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "framework/services/admediation/AdMediationService.h"
#include "framework/services/android/AndroidHelper.h"
#include "framework/services/android/AndroidInputProxy.h"
#include "framework/services/buildconfig/BuildConfigLoader.h"
#include "framework/services/desktop/DialogWindow.h"
#include "framework/services/desktop/Interlude.h"
#include "framework/services/desktop/NotificationFile.h"
#include "framework/services/nativedialog/NativeDialogAndroidClient.h"
#include "framework/services/pushmanager/PushManager.h"
#include "framework/services/ratehelper/RateHelper.h"
#include "framework/storage/storagemanager/StorageManager.h"
#include "framework/utilities/files/FileHelper.h"

namespace Zeph {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The fronts over the real desktop services and their baked templates, started as the game starts them.
class DesktopTest : public ServicesTest {
protected:
    DesktopTest() {
        RoutineHandler::Initialize();
        SharedEventSystem::Initilize();
        RateHelper::Init();
        NativeDialogAndroidClient::RegisterInterface();
        AndroidInputProxy::InitializePlugin();
        // This callback and the rate handler below capture the fixture by pointer, so neither may
        // run after it is destroyed.
        AndroidInputChecker::Statics().OnBackButtonPressed = [this] { ++BackPresses; };
        RateHelper::OnRateFired().Add([this](NativeDialogResult result) { Results.push_back(result); });
        Ads.StartInitialization();
        BuildConfigLoader::InitializeAsync();
        RunFrames(3);
    }

    void PressBack() {
        Input::PressKey(KeyCode::Escape);
        RunFrames(3);
    }

    // Presses at the position of the first control with this name, then runs half a second for the
    // result to take effect. A missing name fails the test but returns only from here, so the
    // caller goes on.
    void Click(const std::string& name) {
        RunFrames();
        const std::vector<PressableControl> controls = PressableControls();
        const auto control = std::ranges::find(controls, name, &PressableControl::Name);
        ASSERT_NE(control, controls.end()) << name;
        Input::Press(0, control->Position);
        Input::Release(0);
        RunSeconds(0.5);
    }

    /// How many events it takes to bring the dialog up; 0 when twenty do not.
    static int EventsUntilAsked() {
        // The flag is read right after the call, so this counts on TryToFire running its callback
        // before it returns. Five answers of false and then one of true give 6.
        bool shown = false;
        for (int events = 1; events <= 20; ++events) {
            RateHelper::TryToFire([&](bool wasShown) { shown = wasShown; });
            if (shown) return events;
        }
        return 0;
    }

    AdMediationService& Ads = AdMediationService::Instance();
    std::vector<NativeDialogResult> Results;
    int BackPresses = 0;
};

TEST_F(DesktopTest, TheInterludeCoversThePausedGameAndThenRewards) {
    Instantiate(Templates::Get("GUI/Kit/Button"), &OverlayCanvas::DefaultCanvas().GetTransform());
    // The advert runs its course with the time scale at zero, so it cannot depend on scaled time.
    // It is unfinished a little after four seconds, even with Back pressed, and done within two
    // more.
    Time::SetTimeScale(0);

    for (int viewing = 0; viewing < 2; ++viewing) {
        ASSERT_TRUE(Ads.HasRewardedVideo("rewardedVideo"));
        const Task<bool> watched = Ads.ShowRewardedVideo("rewardedVideo");
        PressBack();
        RunSeconds(4);
        EXPECT_FALSE(watched.IsDone());
        EXPECT_THAT(PressableControls(), IsEmpty());

        RunSeconds(2);
        EXPECT_TRUE(watched.Result());
        EXPECT_EQ(PressableControls().size(), 1u);
        EXPECT_THAT(Scenes::FindComponents<Interlude>(), IsEmpty());
    }
    EXPECT_EQ(BackPresses, 0);
}

TEST_F(DesktopTest, TheBackKeySkipsAnInterstitialAndOnlyThenReachesTheGame) {
    Ads.ShowInterstitial("interstitial");
    EXPECT_FALSE(Ads.HasInterstitial("interstitial"));
    // The advert consumes the first press, so the count stays 0; the second press finds no advert
    // and counts 1.
    PressBack();
    EXPECT_EQ(BackPresses, 0);
    PressBack();
    EXPECT_EQ(BackPresses, 1);
    RunSeconds(1);
    EXPECT_TRUE(Ads.HasInterstitial("interstitial"));
}

TEST_F(DesktopTest, AMissingInterludeIsAFailedAdvert) {
    Resources::Provide("Templates/Services/Interlude.json", "{}");
    EXPECT_FALSE(Ads.ShowRewardedVideo("rewardedVideo").Result());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(DesktopTest, TheRatePromptReturnsUntilItIsAnsweredForThisVersion) {
    using enum NativeDialogResult;
    // Six events bring up the prompt, and while it stays unanswered the very next event asks
    // again. Button3 or a Back press starts the count anew.
    EXPECT_EQ(EventsUntilAsked(), 6);
    EXPECT_EQ(EventsUntilAsked(), 1);
    Click("Button3");
    EXPECT_EQ(EventsUntilAsked(), 6);
    PressBack();
    EXPECT_EQ(EventsUntilAsked(), 6);
    Click("Button2");

    // Clearing the storage alone does not undo Button2. Another rated version followed by Init
    // does, and six events are needed once more.
    StorageManager::ClearAll();
    EXPECT_EQ(EventsUntilAsked(), 0);
    RateHelper::Instance().RatedVersion = "1.4";
    RateHelper::Init();
    EXPECT_EQ(EventsUntilAsked(), 6);
    Click("Button1");
    EXPECT_EQ(EventsUntilAsked(), 0);

    // Five prompts gave four answers: the two raised before the first click share one.
    EXPECT_THAT(Results, ElementsAre(Button3, Cancel, Button2, Button1));
    EXPECT_THAT(Logged, Contains("Opening market://details?id=com.brumwex.sylva").Times(1));
    EXPECT_THAT(Scenes::FindComponents<DialogWindow>(), IsEmpty());
    EXPECT_EQ(BackPresses, 0);
}

TEST_F(DesktopTest, TheDialogOutlastsItsSceneAndShowsItsTexts) {
    Resources::Provide("Scenes/Menu.json", R"({"objects": []})");
    Scenes::LoadNow("Menu");
    RateHelper::Fire();
    Scenes::Unload("Menu");
    RunFrames(2);

    EXPECT_EQ(Scenes::FindObject("Title")->GetComponent<Text>()->GetText(), "Enjoying Sylva?");
    EXPECT_EQ(Scenes::FindObject("Button2")->GetComponentInChildren<Text>()->GetText(), "Don't ask again");
    Click("Button2");
    EXPECT_EQ(Results.size(), 1u);
}

TEST_F(DesktopTest, StrayDialogAnswersDoNoHarm) {
    NativeDialogManager::DialogFinishedCallback(0);
    NativeDialogManager::CreateNativeDialog("", "", "", "", "", nullptr);
    PressBack();

    RateHelper::Fire();
    // The 59 is 1 * 10 + ('a' - '0'), that is 10 + 49, and it reaches the listeners as it is.
    NativeBridge::SendMessage("NativeDialogAndroidCallbackReceiver", "OnButtonPressed", "1a");
    RunFrames(2);
    EXPECT_THAT(Results, ElementsAre(NativeDialogResult{59}));
    EXPECT_EQ(RateHelper::Instance().RatedVersion, "");
}

TEST_F(ServicesTest, ADialogWithoutAFactoryIsAnErrorAndNoMore) {
    RateHelper::Fire();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(NativeDialogManager::CurrentDialog());
}

TEST_F(DesktopTest, EachMoveToTheBackgroundLeavesOneSetOfReminders) {
    const std::string file = DataFolder + "/Notifications.json";
    FileHelper::WriteAllText(file, "from the last run");
    PushManager::Init();
    EXPECT_FALSE(FileHelper::Exists(file));

    PushManager::OnRegisterNotifications().Add([] {
        PushManager::ScheduleLocalNotification("Now", "", DateTime::UtcNow(), 1);
        PushManager::ScheduleLocalNotification("Tomorrow", "", DateTime::UtcNow() + TimeSpan::FromDays(1), 1);
    });
    // The game goes to the background twice, so the handler schedules twice; a single pending
    // entry shows that the second set replaced the first. The reminder for the present moment is
    // already due, so it is dropped with a log line.
    for (const bool paused : {true, false, true, false}) {
        Application::SetPaused(paused);
    }

    const auto pending = FromJson<NotificationFile::Contents>(FileHelper::ReadAllText(file)).Pending;
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Channel + " " + pending[0].Title, "default_channel Tomorrow");
    EXPECT_NEAR(pending[0].FireTime - Time::UnixTime(), 24 * 60 * 60, 1);
    EXPECT_THAT(Logged, Contains(testing::StartsWith("Cannot schedule notification in the past.")));
}

// The id is cut at its last dot: 1.5.12 gives 1.5, while 12 is a single part and nothing is left.
TEST(AndroidExtensionsTest, AVersionIsABuildIdWithoutItsLastPart) {
    EXPECT_EQ(AndroidExtensions::GetVersionNumberFromBuildID("1.5.12"), "1.5");
    EXPECT_EQ(AndroidExtensions::GetVersionNumberFromBuildID("12"), "");
}

} // namespace
} // namespace Zeph
