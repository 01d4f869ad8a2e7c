#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/content/uitools/UIRaycastReceiver.h"
#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "game/events/Listeners.h"
#include "game/screens/TutorialScript.h"

namespace Sylva {

enum class LifeGenTutorialSteps { OpenPanel, StartGen, ForceComplete, ForceExit, TutorialPanelPopup };

/// Points at one control of the tree of light's converter after another, and lets only that one be pressed. The game
/// has no such converter at present, so nothing starts it.
class LifeGenTutorial final : public BaseBehaviour, public TutorialScript, public ITotalLifeChangedListener {
public:
    static constexpr std::string_view TypeName = "LifeGenTutorial";
    static void Describe(Fields<LifeGenTutorial>& fields);

    static void InitGUI();
    static void StartTutorial();
    void OnTutorialComplete();

    void SetVisible(bool val) { cg->Alpha = val ? 1 : 0; }
    void CancelWait() { wait = false; }
    void StopButtonInputs(Canvas& root) { SetButtonInputs(root, false); }
    void ResumeButtonInputs(Canvas& root) { SetButtonInputs(root, true); }
    void BringToFront(Transform& t) { t.SetAsLastSibling(); }
    /// Moves the arrow to and fro from now on, resting for `WaitTime` at the target.
    void StartMove(Vector3 StartPosition, Vector3 TargetPosition, float Duration, float WaitTime);

    void OnTotalLifeChanged(int amount) override;
    void OnTriggerEnter(PlayerController&) override {}
    void CompletedTutorial() override {}

    static inline Ref<LifeGenTutorial> currentController;

    /// Holds the arrow and the circle.
    Ref<Transform> SelfRect;
    Ref<RectTransform> Arrow;
    Ref<RectTransform> CircleRT;
    Ref<Image> Circle;
    Color StartColor;
    Color EndColor;

    LifeGenTutorialSteps currentStep = LifeGenTutorialSteps::OpenPanel;

private:
    static constexpr float multiplier = 1.5707964f;

    void HandleDestroy() override;

    Routine Run();
    Routine Steps();
    Routine Explain();
    Routine PointAndWait(LifeGenTutorialSteps step, float delay);
    Routine WaitForPress(Ref<SceneObject> holder);
    Routine Move(Vector3 start, Vector3 target, float duration, float waitTime);

    /// Makes the control at that path the one to point at. False, with the complaint logged, when there is none.
    bool Find(std::string_view path, std::string_view complaint);
    void SetButtonInputs(Canvas& root, bool enabled);
    void Pose(Vector3 start, Vector3 target, float progress);

    Ref<Canvas> canvas;
    Ref<CanvasGroup> cg;
    Ref<RectTransform> currentRect;
    /// Those that were last switched on or off.
    std::vector<Ref<UIRaycastReceiver>> raycastReceivers;
    bool wait = false;
    RoutineHandle lifeGenTut;
    RoutineHandle moveEnumerator;
};

} // namespace Sylva
