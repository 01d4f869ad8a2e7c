#pragma once

#include "game/screens/FadeableGUIBase.h"

namespace Sylva {

/// Freezes the game at a spot where a beginner must jump, until the player does.
class ShowTapAlertGUIController final : public FadeableGUIBase<ShowTapAlertGUIController> {
public:
    static constexpr std::string_view TypeName = "ShowTapAlertGUIController";
    static void Describe(Fields<ShowTapAlertGUIController>& fields);

    /// Puts the icon on the side away from the shoot button.
    void Init();
    void OnJumpButton();

    /// The change of the pulse's scale in a frame, and its two ends.
    float approachSpeed = 0.02f;
    float growthBound = 1.3f;
    float shrinkBound = 0.7f;
    Ref<SceneObject> TapIcon;
    /// What pulses.
    Ref<Graphic> image;

private:
    void OnEnable() override { routine = StartRoutine(Pulse()); }
    void OnBeforeShow() override;

    Routine Pulse();

    RoutineHandle routine;
    float currentRatio = 1;
    bool keepGoing = true;

    // The present pulse has no use for these.
    int index = 0;
    float timer = 0;
    Vector3 originalScale{1, 1, 1};
    bool closeEnough = false;
};

} // namespace Sylva
