/*
 * Places the heroine's icon and the objects' markers on the progress platform by moving their
 * anchors. Init has to come first: it creates the icon that OnPositionChanged moves, and empties
 * the list that AddInteractableObj then fills. The two update methods are static and work on that
 * shared list, so their callers need no controller.
 */
#include "game/screens/SylvaProgressController.h"

#include "engine/ui/Image.h"
#include "game/elements/LevelPoints.h"

namespace Sylva {
namespace {

constexpr float ReachedTreeScale = 1.35f;

} // namespace

void SylvaProgressController::UpdatePickupProgress(const Ref<SceneObject>& pickupable) {
    for (const auto& [object, marker] : Statics().pickupConnections) {
        // The list is kept for the process, so a marker may be gone while its entry remains.
        if (marker && object == pickupable) marker->SetActive(false);
    }
}

void SylvaProgressController::UpdateTreeOfLifeProgress(const Ref<SceneObject>& pickupable) {
    for (const auto& [object, marker] : Statics().pickupConnections) {
        // Passing over the whole list sets the formerly enlarged marker back to 1 when another
        // object is reached.
        const float scale = object == pickupable ? ReachedTreeScale : 1;
        if (marker) marker->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void SylvaProgressController::Init(GameController& gameC, Ref<SceneObject> progressPlatform) {
    Follow(gameC, progressPlatform);
    progressSylvaRect = AddToPlatform("GUI/ProgressSylva");
    progressSylva = progressSylvaRect->GetSceneObject();
    Statics().pickupConnections.clear();
}

void SylvaProgressController::AddInteractableObj(const Ref<SceneObject>& obj) {
    RectTransform& rt = AddToPlatform("GUI/ProgressItem");
    Ref(rt.GetComponent<Image>())->Picture = Ref(obj->GetComponent<Interactable>())->Image;
    // Only x depends on the object; y is that of the heroine's anchor, so both lie on one line.
    rt.SetAnchors({ProgressAt(obj->GetTransform()), currentAnchor.y});
    Statics().pickupConnections.push_back({obj, rt.GetSceneObject()});
}

void SylvaProgressController::OnPositionChanged(Vector3) {
    currentAnchor.x = PlayerProgress();
    progressSylvaRect->SetAnchors(currentAnchor);
}

} // namespace Sylva
