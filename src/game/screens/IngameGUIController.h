#pragma once

#include "engine/ui/Text.h"
#include "game/screens/FadeableGUIBase.h"

namespace Sylva {

class GameController;
class LightTextController;

/// The HUD of a level: health, progress, light, and the pause and shoot buttons.
class IngameGUIController final : public FadeableGUIBase<IngameGUIController> {
public:
    static constexpr std::string_view TypeName = "IngameGUIController";
    static void Describe(Fields<IngameGUIController>& fields);

    void Init(GameController& gamec);
    void Release() {}

    /// Moves the shoot button to the side that the settings name.
    void SetShootButtonPosition();
    /// Ignored while the tap alert is shown.
    void PauseButtonClick();

    /// Flies an orb from there to the light counter, which keeps its old number until the orb arrives.
    void MoveLightImage(Vector3 defaultWorldPos);
    void OnLightMoveFinish();

    Ref<SceneObject> PauseButton;
    /// Holds the level's progress displays.
    Ref<SceneObject> ProgressPlatform;
    Ref<Graphic> pauseImage;
    /// Where flying orbs land.
    Ref<RectTransform> LightImage;
    /// Optional; the orbs that fly come from a pool.
    Ref<RectTransform> LightImageToMove;
    Ref<LightTextController> lightTextController;
    /// Scaled along x.
    Ref<SceneObject> HealthBar;
    Ref<Text> lifeCount;
    Ref<SceneObject> ShootButton;
    Ref<GameController> gameC;

private:
    void Update() override { ShowHealth(); }

    void ShowHealth();
};

} // namespace Sylva
