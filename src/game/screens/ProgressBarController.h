#pragma once

#include "game/screens/ProgressDisplay.h"

namespace Sylva {

/// The bar that fills as the heroine nears the gate.
class ProgressBarController final : public ProgressDisplay {
public:
    void Init(GameController& gameC, Ref<SceneObject> progressPlatform);

    void OnPositionChanged(Vector3 pos) override;

private:
    Ref<RectTransform> progressBarRect;
};

} // namespace Sylva
