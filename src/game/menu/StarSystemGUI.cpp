/*
 * Puts the star total on the main menu and a label over the gate of each open level. ShowGUI
 * creates one shared instance when there is none, then on every call refills the labels, writes
 * the total and places the labels. Labels come from an object pool, and go back to it at the next
 * refill. ToggleVisibility switches them on and off together with the callback, which leads
 * through OnCallback to CBUpdate, where the labels follow the camera.
 */
#include "game/menu/StarSystemGUI.h"

#include "engine/base/Format.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/runtime/callbackmanager/CallbackManager.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "game/menu/MainMenuController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/Screens.h"

namespace Sylva {
namespace {

constexpr int StarsPerLevel = 3;
/// A label is whole up to the first distance from the camera, and gone at the second.
constexpr float NearDistance = 13;
constexpr float FarDistance = 18.5f;
/// How far a label lies to the left of and below its gate, in shares of its size.
constexpr Vector2 LabelShift{1.0f / 3, 0.25f};

} // namespace

void StarSystemGUI::Describe(Fields<StarSystemGUI>& fields) {
    fields.Add("StarAllText", &StarSystemGUI::StarAllText);
    fields.Add("StarAllImage", &StarSystemGUI::StarAllImage);
    fields.Method("ToggleVisibility", &StarSystemGUI::ToggleVisibility);
}

void StarSystemGUI::ShowGUI() {
    if (!currentGUI) {
        currentGUI = Screens::Create<StarSystemGUI>("GUI/StarSystemGUI");
        // The labels belong to the planet, and pass behind the level strip.
        currentGUI->GetTransform().SetSiblingIndex(0);
    }
    currentGUI->SetRewardTexts();
    // With 4 open levels and 7 stars won this reads "7/12".
    currentGUI->StarAllText->SetText(
        Format("{0}/{1}", SylvaDataController::GetTotalStars(), StarsPerLevel * MainMenuController::OpenLevelCount()));
    // Places the new labels at once, since the callback runs only while they are switched on.
    currentGUI->CBUpdate();
}

void StarSystemGUI::ToggleVisibility() {
    isInfoVisible = !isInfoVisible;
    for (const auto& label : StarTexts) {
        label->GetSceneObject().SetActive(isInfoVisible);
    }
    // The old subscription goes first in either case, so hidden labels cost no work per frame.
    CBUpdateToken.Cancel();
    if (isInfoVisible) CBUpdateToken = CallbackManager::OnUpdate(this, MID_CBUPDATE, /*unscaled*/ false);
}

void StarSystemGUI::SetRewardTexts() {
    const auto menuGates = MainMenuController::GetGates();
    gates.assign(menuGates.begin(), menuGates.end());

    // The exchange empties the list before the old labels go back, so the loop below fills it from
    // index 0.
    for (const auto& label : std::exchange(StarTexts, {})) {
        label->po->Despawn(false);
    }
    for (int level = 1; level <= MainMenuController::OpenLevelCount(); ++level) {
        const auto& label = StarTexts.emplace_back(
            PoolManagement::ObjectPool::Spawn<StarTextController>("GUI/StarTextBase", Vector3()));
        label->SetValues(level);
        label->GetTransform().SetParent(&GetTransform(), false);
        // Behind the total, which stays the last child.
        label->GetTransform().SetSiblingIndex(level - 1);
    }
}

void StarSystemGUI::OnCallback(int, float) {
    CBUpdate();
}

void StarSystemGUI::CBUpdate() {
    const Camera& camera = *Camera::Main();
    const Vector3 maincamPos = camera.GetTransform().Position();
    const float scaleFactor = Ref(Canvas::Above(GetTransform()))->ScaleFactor();
    for (std::size_t index = 0; index < StarTexts.size(); ++index) {
        StarTextController& label = *StarTexts[index];
        RectTransform& erect = RectTransform::Of(label.GetSceneObject());
        // Label 0 belongs to level 1, whose gate is number 1. The gate list therefore needs one
        // entry more than there are labels, or `at` throws.
        const Vector3 gatePos = MainMenuController::CenterOf(*gates.at(index + 1));
        const Vector2 newpos = Vector2(camera.WorldToScreenPoint(gatePos)) - erect.Size() * LabelShift;
        // The projected point is in screen pixels, while the anchored position is in canvas units:
        // at a scale factor of 2, pixel 600 becomes 300.
        erect.SetAnchoredPosition(newpos / scaleFactor);

        // Halfway between the two distances, at 15.75, this is 1 - 2.75 / 5.5 = 0.5, which halves
        // both opacity and size.
        const float nearness = 1 - InverseLerp(NearDistance, FarDistance, glm::distance(maincamPos, gatePos));
        label.cg->Alpha = nearness;
        label.GetTransform().SetLocalScale(Vector3(nearness));
    }
}

} // namespace Sylva
