/*
 * Checks the rules for prices and star rewards by themselves, then the screens that pay out lives
 * and light in a running level. In the fixture a scripted advert network replaces the real one, so
 * a test decides when a video is ready, closes or earns its reward. A closed video stays undecided
 * for a while, and several tests look at the buttons in that gap and again after it. Balances
 * begin at 100 light and 5 lives, so the expected numbers show directly what was paid.
 */
#include "drive/Script.h"

#include "engine/platform/Services.h"
#include "framework/services/admediation/AdMediationService.h"
#include "game/app/AppController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/BuyGUIController.h"
#include "game/screens/LifeGenTutorial.h"
#include "game/screens/OutOfLivesGUIController.h"
#include "game/screens/PurchaseSuccessController.h"
#include "game/screens/RewardController.h"
#include "game/screens/VictoryScreenGUIController.h"
#include "support/FakeAdNetwork.h"

#include <gtest/gtest.h>

namespace Sylva {
namespace {

TEST(RewardRules, AContinueCostsItsShareOfTheFullPrice) {
    const auto price = OutOfLivesGUIController::PriceAt;
    EXPECT_EQ((std::array{price(0, 3, 30), price(1, 3, 30), price(2, 3, 30), price(3, 3, 30)}),
              (std::array{0, 10, 20, 30}));
    // Half of 25 is 12.5, and the fraction is dropped.
    EXPECT_EQ(price(1, 2, 25), 12);
    // With no continues to share the price there is nothing to divide by, and the result is 0.
    EXPECT_EQ(price(0, 0, 25), 0);
}

TEST(RewardRules, EachStarBeyondTheFirstPaysOnce) {
    MapSettings level;
    level.CompletionLightReward1 = 1;
    level.CompletionLightReward2 = 10;
    level.CompletionLightReward3 = 100;
    // The rewards of 1, 10 and 100 show in the digits which stars were paid. The first star pays
    // each time, so 3 to 3 still gives 1, while 1 to 2 gives 1 + 10 and 2 to 3 gives 1 + 100.
    for (const auto [before, now, light] : {std::array{0, 3, 111}, {3, 3, 1}, {0, 1, 1}, {1, 2, 11}, {2, 3, 101}}) {
        EXPECT_EQ(VictoryScreenGUIController::LightFor(level, before, now), light) << before << " to " << now;
    }
}

/// The first level, with 100 light and 5 lives, and videos that end as the test says.
class RewardScreens : public testing::Test {
protected:
    RewardScreens() {
        // The driver has already started the game here. The network must be provided before the
        // service initializes; after that the test itself gives the answers that the network would
        // give.
        Services::Provide<IAdNetwork>(network);
        AdMediationService::Instance().StartInitialization();
        network->InitSucceeded();
        Video().Loaded();
    }
    ~RewardScreens() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    // The at throws if the service has not created the rewarded advert.
    FakeAdvert& Video() { return *network->Adverts.at("rewarded"); }
    void Run(std::string_view script) { Drive::RunScript(player, script); }

    /// The video closes, and for a second it is not known whether it has earned anything.
    void CloseVideo() {
        Video().Closed();
        player.Wait(1);
    }

    void ShowOutOfLives() {
        auto& screen = OutOfLivesGUIController::CreateGUI("GUI/OutOfLivesGUI");
        screen.Init({});
        screen.ShowGUI(true);
        player.Wait(1);
    }

    /// The control that the tutorial points at first.
    static void AddTutorialButton() {
        SceneObject* parent = &Screens::SharedCanvas().GetSceneObject();
        // Each control becomes the parent of the next, which builds the path from the shared
        // canvas down to LifeGeneration.
        for (const char* name : {"MainMenuGUI(Clone)", "BottomLeft", "LifeGeneration"}) {
            SceneObject& button = Screens::Create("GUI/Kit/Pressable");
            button.Name = name;
            button.GetTransform().SetParent(&parent->GetTransform());
            parent = &button;
        }
    }

    Drive::Driver player{{.Level = 1}};
    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
};

TEST_F(RewardScreens, NothingElseCanPayForAContinueWhileAVideoHasNotAnswered) {
    ShowOutOfLives();
    Run("click Video");
    CloseVideo();
    // All three ways out are gone while the video is undecided, so the player cannot pay and then
    // get the reward as well.
    Run("expect controls lacks Refill\n expect controls lacks Menu\n expect controls lacks Video");

    // The reward arrives after the video has closed and must still count: the screen goes and the
    // five lives are there.
    Video().Rewarded(1);
    Run("until screens lacks OutOfLivesGUIController 1\n expect lives == 5");
    EXPECT_FALSE(AppController::Instance().IsWatchingVideo);
}

TEST_F(RewardScreens, TheVideoButtonFollowsReadinessAndSurvivesAFailure) {
    // Readiness is set before the screen opens, so the button is missing from the start.
    Video().Ready = false;
    ShowOutOfLives();
    Run("expect controls lacks Video\n click Restart\n wait 1");

    Video().Ready = true;
    ShowOutOfLives();
    Run("click Video");
    CloseVideo();
    // No reward has come, so the buttons return after the wait, and the level stays paused behind
    // the screen.
    Run("until controls has Refill 2\n expect controls has Video\n expect timeScale == 0");
}

TEST_F(RewardScreens, AFailedDoublingWithdrawsTheOfferAndKeepsTheReward) {
    // The victory screen takes its level from these statics and shows itself once the menu is
    // loaded, so no level has to be won.
    VictoryScreenGUIController::Statics().sett = MapSettingsDatabase::Instance().GetMapSetting(1);
    VictoryScreenGUIController::Statics().needShow = true;
    AppController::Instance().LoadMainMenu();
    Run("until controls has Double 10\n wait 1\n click Double");
    CloseVideo();
    Run("expect controls lacks Continue\n until controls has Continue 2\n expect controls lacks Double");
    // The 100 from the start and a reward of 10; a doubled one would have led to 120.
    Run("click Continue\n wait 1\n expect light == 110");
}

TEST_F(RewardScreens, TheShopWorksAgainAfterNoVideoAndAfterAFailedOne) {
    Video().Ready = false;
    BuyGUIController::Open();
    // Without a video, Buy leads to a message that OK closes, and the shop beneath must take the
    // next click.
    Run("wait 1\n click Buy\n wait 1\n click OK");

    Video().Ready = true;
    Run("click Buy");
    CloseVideo();
    // Close is missing while the answer is open. The failed video pays nothing, so the light stays
    // at 100.
    Run("expect controls lacks Close\n until controls has Buy 2\n expect light == 100");
}

TEST_F(RewardScreens, TheClaimPanelPaysLivesAlone) {
    ShopItem lives;
    lives.BuyRewardType = BuyRewardType::Life;
    lives.BuyAmount = 3;
    int calls = 0;
    PurchaseSuccessController::ShowGUI(lives, [&calls] { ++calls; });
    EXPECT_EQ(PurchaseSuccessController::currentGUI->RewardAmountText->GetText(), "3");
    // Three lives on top of five, and the light does not move.
    Run("wait 1\n click Collect\n expect lives == 8\n expect light == 100");
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardScreens, AFreeBoxThatIsLeftBehindWithItsLevelIsPaid) {
    RewardController::Instance().CreateSurpriseBox(std::nullopt, {}, {}, /*onlyClaim*/ true);
    // The box is left without a claim, after a trip to the background, and its 5 light still
    // arrive in the menu.
    Run("background\n foreground\n wait 1\n click Menu\n until scene == MainMenu\n expect light == 105");
}

TEST_F(RewardScreens, ATutorialThatGoesWithItsSceneGivesTheTouchesBack) {
    AddTutorialButton();
    LifeGenTutorial::StartTutorial();
    Run("wait 1");
    AppController::Instance().LoadLevel(1);
    // The jump is the proof: if the lost tutorial still held the touches, the tap would not lift
    // her within the second.
    Run("until loading == true\n until loading == false\n click Start\n until vx > 3\n tap\n until vy > 1 1");
}

TEST_F(RewardScreens, TheTutorialLetsOnlyItsControlBePressedAndGivesUpWhenOneIsMissing) {
    AddTutorialButton();
    LifeGenTutorial::StartTutorial();
    // Start is on the screen but cannot be pressed while the tutorial points elsewhere. Only its
    // first control exists here, so the step after the click finds nothing to point at.
    Run("wait 2\n expect controls lacks Start\n click LifeGeneration\n wait 1");
    EXPECT_FALSE(SylvaDataController::IsTutorialComplete(TutorialTypes::LifeGen));
    Run("click OK\n wait 1\n expect controls has LifeGeneration");
    // Giving up also marks the tutorial as complete, and the other controls answer again.
    EXPECT_TRUE(SylvaDataController::IsTutorialComplete(TutorialTypes::LifeGen));
}

} // namespace
} // namespace Sylva
