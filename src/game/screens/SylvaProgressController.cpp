#include "game/screens/SylvaProgressController.h"

#include "engine/ui/Image.h"
#include "game/elements/LevelPoints.h"

namespace Sylva {
namespace {

constexpr float ReachedTreeScale = 1.35f;

struct Connection {
    Ref<SceneObject> LevelObject;
    Ref<SceneObject> Marker;
};

struct PickupConnections : std::vector<Connection> {};

} // namespace

void SylvaProgressController::UpdatePickupProgress(const Ref<SceneObject>& pickupable) {
    for (const auto& [object, marker] : Lasting<PickupConnections>()) {
        if (marker && object == pickupable) marker->SetActive(false);
    }
}

void SylvaProgressController::UpdateTreeOfLifeProgress(const Ref<SceneObject>& pickupable) {
    for (const auto& [object, marker] : Lasting<PickupConnections>()) {
        const float scale = object == pickupable ? ReachedTreeScale : 1;
        if (marker) marker->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void SylvaProgressController::Init(GameController& gameC, Ref<SceneObject> progressPlatform) {
    Follow(gameC, progressPlatform);
    progressSylvaRect = AddToPlatform("GUI/ProgressSylva");
    Lasting<PickupConnections>().clear();
}

void SylvaProgressController::AddInteractableObj(const Ref<SceneObject>& obj) {
    RectTransform& marker = AddToPlatform("GUI/ProgressItem");
    Ref(marker.GetComponent<Image>())->Picture = Ref(obj->GetComponent<Interactable>())->Image;
    marker.SetAnchors({ProgressAt(obj->GetTransform()), 0.5f});
    Lasting<PickupConnections>().push_back({obj, marker.GetSceneObject()});
}

void SylvaProgressController::OnPositionChanged(Vector3) {
    progressSylvaRect->SetAnchors({PlayerProgress(), 0.5f});
}

} // namespace Sylva
