/*
 * Draws progress by scaling a bar along x whenever the player moves.
 */
#include "game/screens/ProgressBarController.h"

namespace Sylva {

void ProgressBarController::Init(GameController& gameC, Ref<SceneObject> progressPlatform) {
    // Must come first: AddToPlatform uses the platform that Follow stores.
    Follow(gameC, progressPlatform);
    // Under the markers, which are there already.
    progressBarBg = AddToPlatform("GUI/ProgressBarBg").GetSceneObject();
    progressBarBg->GetTransform().SetSiblingIndex(0);
    progressBarRect = AddToPlatform("GUI/ProgressBar");
    progressBar = progressBarRect->GetSceneObject();
    progressBar->GetTransform().SetSiblingIndex(1);
}

void ProgressBarController::OnPositionChanged(Vector3) {
    Transform& bar = progressBarRect->GetTransform();
    currentAnchor.x = PlayerProgress();
    // A quarter of the way gives an x scale of 0.25; height and depth stay.
    bar.SetLocalScale({currentAnchor.x, bar.LocalScale().y, bar.LocalScale().z});
}

} // namespace Sylva
