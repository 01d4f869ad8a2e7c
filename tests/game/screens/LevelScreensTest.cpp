/*
 * Plays the first level through the driver and checks the screens that lie over it: the light
 * counter, the tap alert, the options and the interstitial adverts. The tests act as a player
 * would, by clicks and by waiting, or call a controller directly, and then read texts, positions
 * and saved values. Waits are part of what is checked, since counters, pulses and adverts depend
 * on the time that has passed.
 */
#include "drive/Driver.h"
#include "drive/Script.h"

#include "framework/content/audio/AudioManager.h"
#include "game/save/ServerConfig.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/AdController.h"
#include "game/screens/CounterTexts.h"
#include "game/screens/IngameGUIController.h"
#include "game/screens/OptionsController.h"
#include "game/screens/ShowTapAlertGUIController.h"

#include <gtest/gtest.h>

namespace Sylva {
namespace {

/// The first level, waiting for its first tap.
class LevelScreens : public testing::Test {
protected:
    ~LevelScreens() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    // Members are built in the order of their declaration. The driver has to come first, because
    // it starts the level whose screen the next line dereferences.
    Drive::Driver player{{.Level = 1}};
    IngameGUIController& hud = *IngameGUIController::currentGUI;
};

TEST_F(LevelScreens, TheLightCounterWaitsForTheFlyingOrb) {
    const Text& counter = *hud.lightTextController->GetComponent<Text>();
    // Kept from before the first orb; with a total of four digits the icon must end up further
    // left.
    const float iconX = hud.LightImage->AnchoredPosition().x;
    ASSERT_TRUE(player.Click("Start"));
    player.Wait(0.3);

    // Twice, since the second orb is the first one back from its pool.
    for (const char* const total : {"1100", "2100"}) {
        hud.MoveLightImage({3, 1, 0});
        SylvaDataController::AddLight(1000);
        player.Wait(0.5);
        // The light is already added, but after half a second the orb is still on its way, so the
        // counter may not show the new total. It does so by 1.1 seconds.
        EXPECT_NE(counter.GetText(), total);
        player.Wait(0.6);
        EXPECT_EQ(counter.GetText(), total);
    }
    EXPECT_LT(hud.LightImage->AnchoredPosition().x, iconX);
}

TEST_F(LevelScreens, TheTapAlertPulsesEachTimeThatItShows) {
    ASSERT_TRUE(player.Click("Start"));
    for (int showing = 1; showing <= 2; ++showing) {
        // Waits for each showing and takes currentGUI afresh after it, so the second round
        // measures the pulse of the second showing.
        Drive::RunScript(player, "until screens has ShowTapAlertGUIController 30");
        const Transform& pulse = ShowTapAlertGUIController::currentGUI->image->GetTransform();
        float smallest = Infinity;
        float largest = 0;
        // Time enough for a whole swing, at the template's pace.
        for (int frame = 0; frame < 90; ++frame) {
            player.Step();
            smallest = std::min(smallest, pulse.LocalScale().x);
            largest = std::max(largest, pulse.LocalScale().x);
        }
        EXPECT_NEAR(smallest, 0.7f, 0.01f) << "showing " << showing;
        EXPECT_NEAR(largest, 1.3f, 0.01f) << "showing " << showing;
        // The jump answers the alert, which must then leave within the 2 seconds, or the next
        // round would still find the old showing.
        ASSERT_TRUE(player.Click("Jump"));
        Drive::RunScript(player, "until screens lacks ShowTapAlertGUIController 2");
    }
}

TEST_F(LevelScreens, OptionsTakeEffectAtOnce) {
    OptionsController::Open();
    player.Wait(0.5);
    OptionsController& options = *OptionsController::currentGUI;

    // The value lies exactly between two hundredths. The text, the player and the save must all
    // get the same rounded one.
    options.MusicSlider->SetValue(0.125f);
    EXPECT_EQ(options.MusicValueText->GetText(), "0.12");
    EXPECT_EQ(AudioManager::MusicVolume(), 0.12f);
    EXPECT_EQ(SylvaDataController::GetMusicVolume(), 0.12f);

    const Transform& shootButton = hud.ShootButton->GetTransform();
    const float left = shootButton.Position().x;
    ASSERT_TRUE(player.Click("HandRight"));
    EXPECT_EQ(options.CurrentButtonPosition->GetText(), "Left-handed");
    // The button is mirrored about the middle of the screen, so x becomes the width minus x, and a
    // second click brings it back.
    EXPECT_FLOAT_EQ(shootButton.Position().x, Screen::Size().x - left);
    ASSERT_TRUE(player.Click("HandRight"));
    EXPECT_FLOAT_EQ(shootButton.Position().x, left);

    ASSERT_TRUE(player.Click("Mirror"));
    // A scale of -1 flips the progress bar from left to right.
    EXPECT_EQ(hud.ProgressPlatform->GetTransform().LocalScale().x, -1);
}

TEST_F(LevelScreens, InterstitialsSpareBeginnersAndWaitAfterTheStartAndAfterEachAdvert) {
    constexpr int Spacing = 20;
    ServerConfig::Instance().TBV = Spacing;
    // An advert counts as fired when TryFire raises the number of watched videos.
    const auto fires = [] {
        const int before = AdController::Statics().WatchedVideos;
        AdController::TryFire();
        return AdController::Statics().WatchedVideos > before;
    };

    // This state does not belong to the fixture, so it is set here and does not depend on what ran
    // before.
    AdController::Statics().Counter = 0;
    SylvaDataController::GetSylvaData().LastAdvertWatchedTime = 0;
    SylvaDataController::SetCompletedLevels(4);
    EXPECT_FALSE(fires()) << "the first of a run";
    // Waits past the spacing, so that time cannot be the reason for the next refusal; three
    // completed levels are one too few.
    player.Wait(Spacing + 1);
    SylvaDataController::SetCompletedLevels(3);
    EXPECT_FALSE(fires()) << "a beginner";

    // With four levels again, only the rewarded video can explain the refusal that follows it.
    SylvaDataController::SetCompletedLevels(4);
    bool isWatched = false;
    AdController::ShowRewardedVideo([&isWatched] { isWatched = true; }, {});
    ASSERT_TRUE(player.Until([&] { return isWatched; }, 30));
    EXPECT_FALSE(fires()) << "just after a video";

    player.Wait(Spacing + 1);
    EXPECT_TRUE(fires());
    // The advert that has just fired starts the spacing anew.
    EXPECT_FALSE(fires());
}

} // namespace
} // namespace Sylva
