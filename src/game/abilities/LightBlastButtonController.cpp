/*
 * Runs the bow button from a repeated search for darkness ahead of the heroine. The search sets
 * currentDestructionCost, from which the button's look and the result of a click both follow. A
 * click with a target either offers more light or tries a shot, which takes the light at once and
 * lets the orb fly after the bow is drawn. A change in the light total only redraws the button,
 * without a new search.
 */
#include "game/abilities/LightBlastButtonController.h"

#include "engine/tasks/Routine.h"
#include "framework/runtime/routines/GameManager.h"
#include "game/abilities/LightThrowOrb.h"
#include "game/app/AppController.h"
#include "game/elements/DestroyableDarkness.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/BuyGUIController.h"
#include "game/screens/PopupController.h"
#include "game/screens/Screens.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

// The button can lag behind the scene by this long, so TryShoot looks for its target anew instead
// of relying on the last check.
constexpr float CheckInterval = 0.25f;
/// A target is further ahead of her than this, and less than that above or below her.
constexpr float NearestTarget = 1.5f;
constexpr float TallestAim = 10;
/// How long she takes to draw her bow.
constexpr float DrawSeconds = 0.4f;

/// A wide price moves the button's content further aside.
constexpr int LargestNarrowCost = 10;
constexpr float NarrowContentX = 20;
constexpr float WideContentX = 30;

bool IsEnemyInFrontOfPlayer(Vector3 position) {
    if (!PlayerController::currentPlayer) return false;

    const Vector3 offset = position - PlayerController::currentPlayer->Position();
    // Mirrored when she faces left, so that ahead is positive either way. With her at x 10 facing
    // left, a darkness at x 7 is 3 ahead and counts, while one at x 9 is only 1 ahead and does
    // not.
    const float ahead = PlayerController::IsPlayerDirectionReversed() ? -offset.x : offset.x;
    return ahead > NearestTarget && std::abs(offset.y) < TallestAim;
}

/// The leftmost darkness in front of her, even one that is destroyed; null when there is none.
Ref<DestroyableDarkness> FindTarget() {
    Ref<DestroyableDarkness> target;
    for (const Ref<DestroyableDarkness>& darkness : DestroyableDarkness::OnScreenInstances()) {
        const Vector3 position = darkness->GetTransform().Position();
        if (!IsEnemyInFrontOfPlayer(position)) continue;
        if (!target || position.x < target->GetTransform().Position().x) target = darkness;
    }
    return target;
}

Routine DrawAndLetFly(Ref<PlayerController> player, Ref<DestroyableDarkness> target) {
    co_await WaitForSeconds(DrawSeconds);
    // Either of them may have gone during the wait, in which case no orb is spawned.
    if (player && target) LightThrowOrb::Spawn(player->GetTransform(), *target);
}

// Stops the game with a time scale of 0 under its own key. Both ways out of the popup must remove
// that modifier: one callback does it directly, the other once the shop hides.
void OfferMoreLight() {
    const auto resume = [] { GameManager::RemoveTimeScaleModifier(AppController::TIMESCALE_BUY_LIGHT_INGAME); };
    const auto openShop = [resume] { BuyGUIController::Open().RegisterHideCallback(resume); };
    GameManager::AddTimeScaleModifier(AppController::TIMESCALE_BUY_LIGHT_INGAME, 0);
    PopupController::Instance().ShowNotEnough(BuyRewardType::Light, openShop, resume);
}

} // namespace

void LightBlastButtonController::Describe(Fields<LightBlastButtonController>& fields) {
    fields.Add("ButtonColor", &LightBlastButtonController::ButtonColor);
    fields.Add("ButtonContent", &LightBlastButtonController::ButtonContent);
    fields.Add("ActiveColor", &LightBlastButtonController::ActiveColor);
    fields.Add("InactiveColor", &LightBlastButtonController::InactiveColor);
    fields.Method("OnClick", &LightBlastButtonController::OnClick);
}

// Runs when the button awakes and again when the ability is taught. While the ability is missing,
// the button hides and leaves itself in Instance, so that the pick-up can find it; afterwards
// Instance is emptied.
void LightBlastButtonController::Init() {
    button = GetComponent<Button>();
    // Fetched before the button is activated, since OnEnable leads to UpdateCostUI, which uses
    // both the button and the text.
    if (!costText) costText = GetSceneObject().GetComponentInChildren<Text>();

    const bool hasAbility = SylvaDataController::HasAbilityLightThrow();
    Instance = hasAbility ? nullptr : this;
    GetSceneObject().SetActive(hasAbility);
    EventQueue::TotalLightChangedListeners().Add(this);
}

void LightBlastButtonController::OnEnable() {
    // The job ends whenever the HUD hides, so it starts here.
    CheckDarknessesToken = CallbackManager::RepeatCallback(this, MID_CHECK_DARKNESSES, CheckInterval);
    // Checks at once, so that the button does not show an old state until the first repeat.
    CheckDarknesses();
}

void LightBlastButtonController::OnDestroyPartial() {
    EventQueue::TotalLightChangedListeners().Remove(this);
}

void LightBlastButtonController::CheckDarknesses() {
    const auto isTarget = [](const Ref<DestroyableDarkness>& darkness) {
        return darkness->IsActive && IsEnemyInFrontOfPlayer(darkness->GetTransform().Position());
    };
    const bool hasTarget = std::ranges::any_of(DestroyableDarkness::OnScreenInstances(), isTarget);
    currentDestructionCost = hasTarget ? AppController::LIGHT_BLAST_COST : 0;
    UpdateCostUI();
}

void LightBlastButtonController::UpdateCostUI() {
    const bool hasTarget = currentDestructionCost != 0;
    costText->GetSceneObject().SetActive(hasTarget);
    costText->SetText(ToText(currentDestructionCost));
    button->SetInteractable(hasTarget);

    // A cost of 10 still puts the content at 20, and a cost of 11 moves it to 30. The height stays
    // as it was laid out.
    const float contentX = currentDestructionCost <= LargestNarrowCost ? NarrowContentX : WideContentX;
    ButtonContent->SetAnchoredPosition({contentX, ButtonContent->AnchoredPosition().y});
    ButtonColor->GetSceneObject().SetActive(hasTarget);
    ButtonColor->SetColor(CanAfford() ? ActiveColor : InactiveColor);
}

bool LightBlastButtonController::CanAfford() const {
    // Having exactly the cost is enough.
    return SylvaDataController::GetTotalLight() >= currentDestructionCost;
}

void LightBlastButtonController::OnClick() {
    if (currentDestructionCost > 0) {
        if (!CanAfford()) {
            OfferMoreLight();
        } else if (TryShoot()) {
            // A shot plays its own sound, so the button's is left out. In the other cases, the
            // offer of more light included, the click is heard.
            return;
        }
    }
    Screens::PlayButtonSound();
}

bool LightBlastButtonController::TryShoot() {
    const Ref<PlayerController> player = PlayerController::currentPlayer;
    const Ref<DestroyableDarkness> target = FindTarget();
    // Without a current player FindTarget returns null, so testing the target first also keeps the
    // null player from being used.
    if (!target || player->IsDead() || target->ShotCount < 1) return false;

    // Counted at the click and not at the hit. With one shot left, a second click on the same
    // target fails above even while the first orb is still on its way.
    --target->ShotCount;
    player->Attack(target->GetTransform().Position());
    StartRoutine(DrawAndLetFly(player, target));
    AudioManagerGenerated::Assets_Resources_SFX_sylva_shot_wav.Play();
    EventQueue::NotifyOnPlayerAttack(player->Position());
    SylvaDataController::AddLight(-currentDestructionCost);
    // Brings the cost and the button up to date without waiting for the next repeat.
    CheckDarknesses();
    return true;
}

} // namespace Sylva
