/*
 * Offers the player one item at a time and settles it as taken, refused or abandoned.
 * CreateSurpriseBox stores the item with its two actions and opens the popup, whose buttons lead
 * back to ClaimItem and OnFail. A free item is paid here, while one earned by a video is handed to
 * the claim panel. The time-scale modifier added on opening must be removed on every way out that
 * lets the level go on. currentItem tells whether an offer is open, and is emptied before anything
 * is paid.
 */
#include "game/screens/RewardController.h"

#include "engine/base/Random.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/runtime/routines/GameManager.h"
#include "game/app/AppController.h"
#include "game/heroine/PlayerController.h"
#include "game/screens/AdController.h"
#include "game/screens/PurchaseSuccessController.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/screens/VideoRequest.h"
#include "game/tables/LanguageManagerGenerated.h"

namespace Sylva {
namespace {

using namespace LanguageManagerGenerated;

// These amounts apply to light that is offered without an amount of its own: 5 when free, and a
// random number from the range below for a video.
constexpr int FreeLight = 5;
constexpr int LeastVideoLight = 20;
constexpr int MostVideoLight = 30;

/// From the end of the number to the middle of its picture.
constexpr float PictureGap = 35;

std::string_view TitleKey(ItemTitleType title) {
    switch (title) {
    case ItemTitleType::GetMoreLight: return rewardbox_title_getmorelight;
    case ItemTitleType::OutOfLives: return rewardbox_title_outoflife;
    default: return rewardbox_title_surprisebox;
    }
}

std::string NameOf(PaymentType payment) {
    // The enum's value is the index into its names, so the values have to count up from 0 without
    // gaps.
    return std::string(EnumNames(payment).at(static_cast<size_t>(payment)));
}

} // namespace

void RewardGUIController::Describe(Fields<RewardGUIController>& fields) {
    fields.Add("Title", &RewardGUIController::Title);
    fields.Add("RewardDescription", &RewardGUIController::RewardDescription);
    fields.Add("ButtonText", &RewardGUIController::ButtonText);
    fields.Add("RewardAmount", &RewardGUIController::RewardAmount);
    fields.Add("RewardAmount2", &RewardGUIController::RewardAmount2);
    fields.Add("RewardImage", &RewardGUIController::RewardImage);
    fields.Add("RewardImage2", &RewardGUIController::RewardImage2);
    fields.Add("BoxImage", &RewardGUIController::BoxImage);
    fields.Add("RewardAdditionalDetails", &RewardGUIController::RewardAdditionalDetails);
    fields.Add("bgdim", &RewardGUIController::bgdim);
    fields.Method("ClaimReward", &RewardGUIController::ClaimReward);
    fields.Method("DismissReward", &RewardGUIController::DismissReward);
}

void RewardGUIController::Show(const ShopItem& item) {
    const bool isForVideo = item.PaymentType == PaymentType::Advert;
    if (isForVideo) RewardDescription->SetKey(LanguageKey(rewardbox_description_video));
    // Other payment types leave the description as it was; ClaimItem turns them down.
    if (item.PaymentType == PaymentType::Claim) RewardDescription->SetKey(LanguageKey(rewardbox_description_claim));
    ButtonText->SetKey(isForVideo ? LanguageKey(watch) : LanguageKey(get_claim()));
    Title->SetKey(LanguageKey(TitleKey(item.title)));

    const bool isCombo = item.BuyRewardType == BuyRewardType::LightLifeCombo;
    RewardAdditionalDetails->SetActive(isCombo);
    // A combo uses both slots: light from BuyAmount in the first, lives from BuyAmount2 in the
    // second. Any other reward uses the first slot alone.
    Rewards::Show(*RewardImage, *RewardAmount, isCombo ? BuyRewardType::Light : item.BuyRewardType, item.BuyAmount);
    if (isCombo) Rewards::Show(*RewardImage2, *RewardAmount2, BuyRewardType::Life, item.BuyAmount2);
    // Has to follow the new amount, because it measures the text that is now in the label.
    SetTextSize();

    Screens::PopUp(GetSceneObject(), *bgdim);
}

void RewardGUIController::SetTextSize() {
    const float width = RewardAmount->PreferredWidth();
    RewardAmount->GetRectTransform().SetSize(0, width);
    RectTransform& picture = RewardImage->GetRectTransform();
    // A number 60 wide puts the picture at x 60 / 2 + 35 = 65, and its height stays as the
    // template has it.
    picture.SetAnchoredPosition({width / 2 + PictureGap, picture.AnchoredPosition().y});
}

void RewardGUIController::ClearGUI() {
    for (const Ref<LanguageText>& text : {Title, RewardDescription, ButtonText}) {
        text->SetKey({});
    }
    RewardAmount->SetText("");
    RewardAmount2->SetText("");
    RewardImage->Picture = nullptr;
}

void RewardGUIController::ClaimReward() {
    Screens::PlayButtonSound();
    RewardController::Instance().ClaimItem();
}

void RewardGUIController::DismissReward() {
    Screens::PlayButtonSound();
    RewardController::Instance().OnFail();
}

// Once the offer has been claimed or refused, Withdraw finds no item, so destroying the popup pays
// nothing a second time.
void RewardGUIController::HandleDestroy() {
    // The player can leave the level from a pause screen that opened in front of the popup.
    RewardController::Instance().Withdraw();
    BaseBehaviour::HandleDestroy();
}

void RewardController::CreateSurpriseBox(std::optional<ShopItem> item, Action actionAfterSuccess,
                                         Action actionAfterFail, bool onlyClaim) {
    if (!item) {
        item.emplace();
        item->BuyRewardType = BuyRewardType::Light;
        if (!onlyClaim && AdController::IsRewardedVideoReadyToShow()) item->PaymentType = PaymentType::Advert;
    }
    // An amount above 0 that the caller has set is kept, and rewards other than light are never
    // filled in.
    if (item->BuyAmount <= 0 && item->BuyRewardType == BuyRewardType::Light) {
        if (item->PaymentType == PaymentType::Claim) item->BuyAmount = FreeLight;
        if (item->PaymentType == PaymentType::Advert) {
            item->BuyAmount = static_cast<float>(Random::Range(LeastVideoLight, MostVideoLight + 1));
        }
    }

    currentItem = std::move(item);
    ActionAfterSuccess = std::move(actionAfterSuccess);
    ActionAfterFail = std::move(actionAfterFail);
    // Comes last, since the popup is filled from currentItem.
    ShowGUIInternal();
}

void RewardController::ClaimItem() {
    // A press that arrives after the offer has ended does nothing.
    if (!currentItem) return;
    if (currentItem->PaymentType == PaymentType::Claim) return OnSuccess();
    if (currentItem->PaymentType != PaymentType::Advert) {
        ZephLogger::Log("Reward box with invalid itemtype detected, dismissing reward..." +
                        NameOf(currentItem->PaymentType));
        return OnFail();
    }

    // The item stays in currentItem while the video runs. OnSuccess or OnFail takes it out
    // afterwards.
    AppController::Instance().IsWatchingVideo = true;
    const VideoRequest request(*RewardGUI);
    AdController::ShowRewardedVideo(request.Then([this] { OnSuccess(); }), request.Then([this] { OnFail(); }));
}

void RewardController::OnFail() {
    if (!currentItem) return;
    // Logged before Withdraw, which empties currentItem.
    ZephLogger::Log("Reward popup closed, type: " + NameOf(currentItem->PaymentType));
    // Refusing a free box still pays it: closing one with 5 free light adds the 5, and then the
    // failure action runs.
    Withdraw();
    Close();
    GameManager::RemoveTimeScaleModifier(AppController::TIMESCALE_REWARDGAINED);
    // Runs after the modifier is gone, so that an action which opens another box keeps the
    // modifier of the new offer. Emptying the member first likewise spares the failure action that
    // the new offer stores.
    if (const Action action = std::exchange(ActionAfterFail, nullptr)) action();
}

std::optional<ShopItem> RewardController::UnpaidItem() const {
    // Light for a video doesn't count, as it is not earned yet, and neither do free lives or a
    // combo.
    const bool isFreeLight = currentItem && currentItem->PaymentType == PaymentType::Claim &&
                             currentItem->BuyRewardType == BuyRewardType::Light;
    return isFreeLight ? currentItem : std::nullopt;
}

void RewardController::Withdraw() {
    // Read before the reset, which would make UnpaidItem return nothing. Paying comes after it, so
    // the item is not counted as outstanding once it is in the save record.
    const std::optional<ShopItem> item = UnpaidItem();
    currentItem.reset();
    if (item) Rewards::Pay(*item, false);
}

void RewardController::ShowGUIInternal() {
    if (!RewardGUI) RewardGUI = Screens::Create<RewardGUIController>("GUI/RewardGUI");
    RewardGUI->Show(*currentItem);
    // The factor 0 holds the game still behind the popup.
    GameManager::AddTimeScaleModifier(AppController::TIMESCALE_REWARDGAINED, 0);
}

void RewardController::OnSuccess() {
    ZephLogger::Log("Success");
    // There must be an open offer here: value() throws std::bad_optional_access on an empty one.
    const ShopItem item = std::exchange(currentItem, std::nullopt).value();
    // Item and action move into locals before the popup closes, so an action that opens the next
    // box doesn't disturb this one.
    Action action = std::exchange(ActionAfterSuccess, nullptr);
    Close();

    // The claim panel pays for a video, and lets the game go on.
    if (item.PaymentType == PaymentType::Advert) return PurchaseSuccessController::ShowGUI(item, std::move(action));
    // Reached for free items, which ClaimItem sends here directly. Lives are added without an
    // announcement.
    Rewards::Pay(item, false);
    GameManager::RemoveTimeScaleModifier(AppController::TIMESCALE_REWARDGAINED);
    if (action) action();
}

void RewardController::Close() {
    RewardGUI->GetSceneObject().SetActive(false);
    PlayerController::SetAfterFadeableGui(true);
}

} // namespace Sylva
