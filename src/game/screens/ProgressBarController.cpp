#include "game/screens/ProgressBarController.h"

namespace Sylva {

void ProgressBarController::Init(GameController& gameC, Ref<SceneObject> progressPlatform) {
    Follow(gameC, progressPlatform);
    // Under the markers, which are there already.
    AddToPlatform("GUI/ProgressBarBg").GetTransform().SetSiblingIndex(0);
    progressBarRect = AddToPlatform("GUI/ProgressBar");
    progressBarRect->GetTransform().SetSiblingIndex(1);
}

void ProgressBarController::OnPositionChanged(Vector3) {
    Transform& bar = progressBarRect->GetTransform();
    bar.SetLocalScale({PlayerProgress(), bar.LocalScale().y, bar.LocalScale().z});
}

} // namespace Sylva
