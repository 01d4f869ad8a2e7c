#pragma once

#include "game/screens/ProgressDisplay.h"

namespace Sylva {

/// The bar that fills as the heroine nears the gate.
class ProgressBarController final : public ProgressDisplay {
public:
    void Init(GameController& gameC, Ref<SceneObject> progressPlatform);

    void OnPositionChanged(Vector3 pos) override;

private:
    Ref<SceneObject> progressBarBg;
    Ref<SceneObject> progressBar;
    Ref<RectTransform> progressBarRect;
    /// Its x is the share of the bar that is filled.
    Vector2 currentAnchor{1, 1};
};

} // namespace Sylva
