/*
 * Offers the ways on after a death, with the game frozen while the player chooses. Init must
 * supply the map's settings before the screen is shown, because OnBeforeShow works out the price
 * from them and the nearest checkpoint. Paying with light or finishing a video both lead to
 * ContinueFromCheckpoint and then HideGUI, which ends the freeze once the screen has hidden.
 * Leaving for the menu skips the hide and releases the game directly.
 */
#include "game/screens/OutOfLivesGUIController.h"

#include "framework/content/languagemanager/LanguageManager.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/level/GameController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/AdController.h"
#include "game/screens/BuyGUIController.h"
#include "game/screens/PopupController.h"
#include "game/screens/TapToStartController.h"
#include "game/screens/VideoRequest.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {
namespace {

/// How far left of the life price a light price of one digit stands, and one of two digits.
constexpr float OneDigitOffset = 159.4f;
// A two-digit price stands 30 units further right than a one-digit price.
constexpr float TwoDigitOffset = 129.4f;
// The light icon stands this far to the right of the price's own position.
constexpr float PriceToIcon = 71;

// Looks the controller up on each call and dereferences it unchecked, so it may be used only while
// a level's controller exists.
GameController& Game() {
    return *AppController::Instance().gamec;
}

void SetLocalX(const Component& element, float x) {
    const Vector3 position = element.GetTransform().LocalPosition();
    element.GetTransform().SetLocalPosition({x, position.y, position.z});
}

// Shared by both ways of paying. It charges nothing itself, so the caller has to settle the
// payment.
void ContinueFromCheckpoint() {
    ++Game().StarSystemC->RefillCount;
    Game().PlayerC->Respawn(false, true);
}

} // namespace

void OutOfLivesGUIController::Describe(Fields<OutOfLivesGUIController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Add("bt_Restart", &OutOfLivesGUIController::bt_Restart);
    fields.Add("bt_RefillAll", &OutOfLivesGUIController::bt_RefillAll);
    fields.Add("bt_RefillVideo", &OutOfLivesGUIController::bt_RefillVideo);
    fields.Add("ool_RefillXLives", &OutOfLivesGUIController::ool_RefillXLives);
    fields.Add("ool_RefillAllLivesPrice", &OutOfLivesGUIController::ool_RefillAllLivesPrice);
    fields.Add("ool_RefillAllLivesImage", &OutOfLivesGUIController::ool_RefillAllLivesImage);
    fields.Add("ool_RefillAllLivesLifePrice", &OutOfLivesGUIController::ool_RefillAllLivesLifePrice);
    fields.Add("ool_RefillAllLivesLifeImage", &OutOfLivesGUIController::ool_RefillAllLivesLifeImage);

    fields.Method("OnRestartClick", &OutOfLivesGUIController::OnRestartClick);
    fields.Method("OnRefillAllClick", &OutOfLivesGUIController::OnRefillAllClick);
    fields.Method("OnRefillXClick", &OutOfLivesGUIController::OnRefillXClick);
    fields.Method("OnHideClick", &OutOfLivesGUIController::OnHideClick);
}

int OutOfLivesGUIController::PriceAt(int checkpoint, int lastCheckpoint, int fullPrice) {
    // Covers a map with a single checkpoint, where the index is 0, and one with none, where it is
    // -1. The division below would otherwise be by zero or by a negative number.
    if (lastCheckpoint <= 0) return 0;
    const float progress = static_cast<float>(checkpoint) / static_cast<float>(lastCheckpoint);
    // The cast drops the fraction, so the price rounds down: checkpoint 3 of 4 at a full price of
    // 50 is 37.5, and costs 37.
    return static_cast<int>(progress * static_cast<float>(fullPrice));
}

void OutOfLivesGUIController::Init(const MapSettings& settings) {
    // Keeps a copy, so the caller's settings need not outlive the call.
    currentMapSetting = settings;
    ool_RefillXLives->SetText(LanguageManager::GetFormat("from_checkpoint", ""));
}

void OutOfLivesGUIController::OnRestartClick() {
    EventQueue::NotifyOnGameRestarted(false);
    HideGUI();
}

void OutOfLivesGUIController::OnRefillAllClick() {
    // Both checks come before anything is spent, so a refused refill costs nothing. A player short
    // of both is told about the light first.
    if (SylvaDataController::GetTotalLight() < RefillPrice) return showGetMorePopup(BuyRewardType::Light);
    if (SylvaDataController::GetTotalLives() <= 0) return showGetMorePopup(BuyRewardType::Life);

    // Listeners hear of the refill before the totals change. With 50 light and a price of 37, they
    // still find 50 in the record, and 13 is left afterwards.
    EventQueue::NotifyOnRefillWithLight();
    SylvaDataController::AddLifeSlots(-1, true);
    SylvaDataController::AddLight(-RefillPrice);
    ContinueFromCheckpoint();
    HideGUI();
}

void OutOfLivesGUIController::OnRefillXClick() {
    // Asked again because the button's state dates from when the screen opened, and a video may
    // have stopped being ready since.
    if (!AdController::IsRewardedVideoReadyToShow()) return PopupController::Instance().ShowNoVideo();

    // Raised before the video is requested, so a result that arrives at once can clear it without
    // being overwritten. Success and failure both clear it.
    AppController::Instance().IsWatchingVideo = true;
    const VideoRequest request(*this);
    AdController::ShowRewardedVideo(request.Then([this] { OnVideoSuccess(); }),
                                    request.Then([this] { OnVideoFail(); }));
}

// HideGUI is not called on this path, so the time-scale hold has to be given up by hand; it would
// otherwise last until the screen is destroyed.
void OutOfLivesGUIController::OnHideClick() {
    // The screen stays until the level's scene goes.
    ReleaseGame();
    AppController::Instance().LoadMainMenu();
}

void OutOfLivesGUIController::OnVideoSuccess() {
    EventQueue::NotifyOnRefillWithVideo();
    AppController::Instance().IsWatchingVideo = false;
    ContinueFromCheckpoint();
    // The light refill goes straight on, while a video is followed by the tap-to-start screen,
    // shown without a dim.
    TapToStartController::CreateGUI(SylvaPathHelper::TEMPLATE_TAPTOSTART).ShowGUI(false);
    HideGUI();
}

// The screen stays open and the game frozen, so the player can still choose another way on.
void OutOfLivesGUIController::OnVideoFail() {
    AppController::Instance().IsWatchingVideo = false;
}

void OutOfLivesGUIController::OnBeforeShow() {
    FadeableGUI::OnBeforeShow();
    const PlayerController& player = *Game().PlayerC;
    const int checkpoint = player.GetClosestCheckpointIndex(player.Position());
    // The size is cast before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. PriceAt turns that into a price of 0.
    const int lastCheckpoint = static_cast<int>(Game().MapC->CheckPoints.size()) - 1;
    Log::Info(Format("{0} {1}", checkpoint, lastCheckpoint));
    // Must come before ShowPrice, which prints this number. OnRefillAllClick later charges the
    // same stored price, so the player pays what was shown.
    RefillPrice = PriceAt(checkpoint, lastCheckpoint, currentMapSetting.LifeFullRefillPrice);

    ShowPrice();
    FreezeGame(AppController::TIMESCALE_OUTOFLIVES);
    bt_RefillVideo->SetInteractable(AdController::IsRewardedVideoReadyToShow());
}

void OutOfLivesGUIController::ShowPrice() {
    const std::string price = ToText(RefillPrice);
    ool_RefillAllLivesPrice->SetText(price);
    // Prices of three or more digits get their text but leave the price and icon where they are.
    if (price.size() > 2) return;

    const float lifePriceX = ool_RefillAllLivesLifePrice->GetTransform().LocalPosition().x;
    // Measured from the life price, not from the current place, so repeated shows do not add up.
    // With the life price at x = 200, a price of 7 goes to 40.6 and its icon to 111.6; a price of
    // 37 goes to 70.6 and 141.6.
    const float x = lifePriceX - (price.size() == 1 ? OneDigitOffset : TwoDigitOffset);
    SetLocalX(*ool_RefillAllLivesPrice, x);
    SetLocalX(*ool_RefillAllLivesImage, x + PriceToIcon);
}

void OutOfLivesGUIController::showGetMorePopup(BuyRewardType type) {
    // Hands the popup the shop's Open function and leaves this screen up, so the refill can be
    // tried again.
    PopupController::Instance().ShowNotEnough(type, BuyGUIController::Open, {});
}

} // namespace Sylva
