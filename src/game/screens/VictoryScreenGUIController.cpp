/*
 * Shows the result of a finished level and pays its light. The shared Static names the level and
 * its earlier stars, and has to be filled before SetupValues works out the reward. Once the screen
 * is fully shown, the stars fly in, the reward appears after them and the rays turn. A watched
 * video doubles only the amount that the screen holds; the save is credited when the hiding has
 * finished.
 */
#include "game/screens/VictoryScreenGUIController.h"

#include "engine/base/Time.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/services/admediation/AdMediationService.h"
#include "game/events/EventQueue.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/VideoRequest.h"

namespace Sylva {
namespace {

/// The panel makes room for the doubling offer below it.
constexpr Vector3 OfferLift{0, 63, 0};

int StoredStars() {
    return SylvaDataController::GetStars(VictoryScreenGUIController::Statics().sett->MapID);
}

/// The stars come from the top left, the top and the top right.
Vector3 ApproachOf(int star) {
    // Index 0 gives x = -1, index 1 gives 0 and index 2 gives 1. The min holds any further star at
    // 1.
    return {std::min(star - 1, 1), 1, 0};
}

} // namespace

void VictoryScreenGUIController::Describe(Fields<VictoryScreenGUIController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Add("BackgroundPanel", &VictoryScreenGUIController::BackgroundPanel);
    fields.Add("rays", &VictoryScreenGUIController::rays);
    fields.Add("Stars", &VictoryScreenGUIController::Stars);
    fields.Add("StarStartPosMultiplier", &VictoryScreenGUIController::StarStartPosMultiplier);
    fields.Add("StarFloatInDuration", &VictoryScreenGUIController::StarFloatInDuration);
    fields.Add("StarFloatInDelay", &VictoryScreenGUIController::StarFloatInDelay);
    fields.Add("StarFloatInStartScale", &VictoryScreenGUIController::StarFloatInStartScale);
    fields.Add("StarFloatInEndScale", &VictoryScreenGUIController::StarFloatInEndScale);
    fields.Add("RewardValuesBase", &VictoryScreenGUIController::RewardValuesBase);
    fields.Add("LightContainer", &VictoryScreenGUIController::LightContainer);
    fields.Add("LifeContainer", &VictoryScreenGUIController::LifeContainer);
    fields.Add("LightText", &VictoryScreenGUIController::LightText);
    fields.Add("LifeText", &VictoryScreenGUIController::LifeText);
    fields.Add("X2Node", &VictoryScreenGUIController::X2Node);
    fields.Add("X2Text", &VictoryScreenGUIController::X2Text);
    fields.Method("OnX2Click", &VictoryScreenGUIController::OnX2Click);
}

// With rewards of 100, 50 and 25, going from 1 star to 3 gives 100 + 50 + 25 = 175. Going from 2
// to 3 gives 125, and a repeat with 3 stars before gives 100.
int VictoryScreenGUIController::LightFor(const MapSettings& level, int previousStars, int stars) {
    const auto isNew = [&](int star) { return previousStars < star && star <= stars; };
    return level.CompletionLightReward1 + (isNew(2) ? level.CompletionLightReward2 : 0) +
           (isNew(3) ? level.CompletionLightReward3 : 0);
}

int VictoryScreenGUIController::UnpaidLight() {
    const Static& ended = Statics();
    // Must come before sett is used, which is null until a level has been recorded.
    if (!ended.needShow) return 0;
    // An existing screen is asked first, because its amount may have been doubled; the formula
    // knows only the plain reward.
    return currentGUI ? currentGUI->rewardLightValue : LightFor(*ended.sett, ended.previousStarCount, StoredStars());
}

void VictoryScreenGUIController::SetupValues() {
    const Static& ended = Statics();
    // The stars are read from the save, so the level's result must be stored before this runs,
    // while previousStarCount still holds the older number.
    rewardLightValue = LightFor(*ended.sett, ended.previousStarCount, StoredStars());
    rewardLifeSlot = 0;
    isX2ButtonClicked = false;

    for (const Ref<VictoryScreenGUIStars>& star : Stars) {
        star->GetSceneObject().SetActive(false);
    }
    // Stays hidden until ShowRewardAfter brings it up behind the stars.
    RewardValuesBase->hide();
    LightContainer->SetActive(true);
    LightText->SetText(ToText(rewardLightValue));
    LifeContainer->SetActive(false);
    ShowX2Container(AdMediationService::Instance().HasRewardedVideo(PLACEMENT_ID));
    X2Text->SetText(ToText(2 * rewardLightValue));

    ZephLogger::LogFormat("MapID: {0},previousStarCount: {1}, new stars: {2}, expected light: {3}, expected life: {4}",
                          ended.sett->MapID, ended.previousStarCount, StoredStars(), rewardLightValue, rewardLifeSlot);
}

void VictoryScreenGUIController::OnX2Click() {
    // The flag is set in the same step as it is tested, and it stays set when the video fails, so
    // there is one try for each setup.
    if (std::exchange(isX2ButtonClicked, true)) return;

    // Not through AdController: this video does not put the next interstitial off.
    const VideoRequest request(*this);
    AdMediationService::Instance().ShowRewardedVideo(PLACEMENT_ID, request.Then([this] { DoubleReward(); }),
                                                     request.Then([this] { ShowX2Container(false); }));
}

void VictoryScreenGUIController::OnShowFinishedVirtual() {
    FadeableGUI::OnShowFinishedVirtual();
    float totalDelay = 0;
    // The smaller count wins, so the index never leaves the Stars list.
    for (int star = 0; star < std::min(StoredStars(), static_cast<int>(Stars.size())); ++star) {
        const float delay = StarFloatInDelay * static_cast<float>(star);
        Stars[star]->StartStarMove(delay, StarFloatInStartScale, StarFloatInEndScale, StarFloatInDuration,
                                   ApproachOf(star) * StarStartPosMultiplier);
        // The delays are summed. With three stars and a delay of 0.5, the stars set off at 0, 0.5
        // and 1 second, and the reward waits 1.5 seconds plus the time of one flight.
        totalDelay += delay;
    }
    StartRoutine(ShowRewardAfter(totalDelay + StarFloatInDuration));
    rayRotator = StartRoutine(RotateRays());
}

void VictoryScreenGUIController::OnHideFinishVirtual() {
    FadeableGUI::OnHideFinishVirtual();
    AddValues();
    Statics().needShow = false;
    // RotateRays has no end of its own, so it is stopped here.
    rayRotator.Stop();
    // The listeners come last, when the light is credited and no victory is pending.
    EventQueue::NotifyOnVictoryGUIHide();
}

void VictoryScreenGUIController::ShowX2Container(bool show) {
    X2Node->SetActive(show);
    Transform& panel = BackgroundPanel->GetTransform();
    // Only showing moves the panel; when the offer goes, the panel keeps its place.
    if (show) panel.SetLocalPosition(panel.LocalPosition() + OfferLift);
}

void VictoryScreenGUIController::DoubleReward() {
    ShowX2Container(false);
    // Changes just the held amount, say from 175 to 350. AddValues pays it later.
    rewardLightValue *= 2;
    LightText->SetText(ToText(rewardLightValue));
    EventQueue::NotifyOnVictoryGUIX2Watched(rewardLightValue);
}

void VictoryScreenGUIController::AddValues() {
    // Reading the flag also clears it, so a second call on the same screen pays nothing.
    if (!std::exchange(addValuesOnHide, false)) return;
    SylvaDataController::AddLight(rewardLightValue);
    SylvaDataController::AddLifeSlots(rewardLifeSlot, true);
}

Routine VictoryScreenGUIController::ShowRewardAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    RewardValuesBase->show(/*startFromZero*/ false);
}

Routine VictoryScreenGUIController::RotateRays() {
    while (true) {
        co_await EndOfFrame();
        Vector3 turn = rotationVector * Time::DeltaTime();
        for (const Ref<RectTransform>& ray : rays) {
            ray->GetTransform().SetLocalRotation(ray->GetTransform().LocalRotation() * Euler(turn));
            // Neighbouring rays turn in opposite directions. The first starts each frame with the
            // positive turn, so every ray keeps its own direction; at 0.02 seconds a frame, the
            // step is 0.2 degrees.
            turn = -turn;
        }
    }
}

} // namespace Sylva
