/*
 * Runs a scripted tutorial as a chain of coroutines, with touches switched off except on the
 * control being pointed at. StartTutorial launches Run, which awaits Steps and then cleans up in
 * OnTutorialComplete. Find chooses the control in currentRect, and PointAndWait places the pointer
 * there, enables that control and waits. The steps and the button handlers meet in the wait flag:
 * WaitForPress sets it and CancelWait clears it. The arrow swings in a routine of its own, which
 * reads currentRect on each pose.
 */
#include "game/screens/LifeGenTutorial.h"

#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "game/app/InputController.h"
#include "game/events/EventQueue.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/Screens.h"

namespace Sylva {
namespace {

using enum LifeGenTutorialSteps;

// These paths are looked up from the canvas's transform, so renaming or moving an object along one
// of them ends the tutorial at that step.
constexpr std::string_view MenuButton = "MainMenuGUI(Clone)/BottomLeft/LifeGeneration";
constexpr std::string_view StartButton = "TreeOfLightConverterGUI(Clone)/BackgroundPanel/TreeBase/Circle";
constexpr std::string_view FinishButton = "TreeOfLightConverterGUI(Clone)/BackgroundPanel/TreeBase/FinishOne";
constexpr std::string_view ExitButton = "TreeOfLightConverterGUI(Clone)/BackgroundPanel/The X";

// In seconds.
constexpr float ShortPause = 0.5f;
constexpr float LongPause = 1;
constexpr float ArrowMove = 0.5f;
constexpr float ArrowRest = 0.2f;

// In widths of the control.
constexpr float SmallestCircle = 0.5f;
constexpr float LargestCircle = 1.25f;

} // namespace

void LifeGenTutorial::Describe(Fields<LifeGenTutorial>& fields) {
    fields.Add("SelfRect", &LifeGenTutorial::SelfRect);
    fields.Add("Arrow", &LifeGenTutorial::Arrow);
    fields.Add("CircleRT", &LifeGenTutorial::CircleRT);
    fields.Add("Circle", &LifeGenTutorial::Circle);
    fields.Add("StartColor", &LifeGenTutorial::StartColor);
    fields.Add("EndColor", &LifeGenTutorial::EndColor);
}

void LifeGenTutorial::InitGUI() {
    currentController = Screens::Create<LifeGenTutorial>("Tutorials/LifeGenTutorial");
    currentController->canvas = Screens::SharedCanvas();
}

void LifeGenTutorial::StartTutorial() {
    if (!currentController) InitGUI();
    LifeGenTutorial& tutorial = *currentController;
    tutorial.GetSceneObject().SetActive(true);
    EventQueue::TotalLifeChangedListeners().Add(&tutorial);
    // SetVisible uses cg without a check, so it has to be set before the steps run.
    tutorial.cg = tutorial.GetComponent<CanvasGroup>();
    tutorial.Arrow->GetTransform().SetLocalEulerAngles({0, 0, 0});
    // A restart ends the earlier run first; two runs would share currentStep, currentRect and
    // wait.
    tutorial.lifeGenTut.Stop();
    tutorial.lifeGenTut = RoutineHandler::Run(tutorial.Run());
}

// Reached after the last step, and also when Find fails, because co_return leaves Steps alone and
// Run carries on. A missing control thus ends the tutorial, marks it complete and gives the inputs
// back.
void LifeGenTutorial::OnTutorialComplete() {
    Log::Info("LifeGen tutorial complete!");
    EventQueue::TotalLifeChangedListeners().Remove(this);
    SylvaDataController::CompleteTutorial(TutorialTypes::LifeGen);
    ResumeButtonInputs(*canvas);
    InputController::Instance().ResumeInput();
    moveEnumerator.Stop();
    GetSceneObject().SetActive(false);
}

void LifeGenTutorial::StartMove(Vector3 StartPosition, Vector3 TargetPosition, float Duration, float WaitTime) {
    // The move loop has no end of its own, so the old one must stop before a new one poses the
    // same arrow.
    moveEnumerator.Stop();
    moveEnumerator = StartRoutine(Move(StartPosition, TargetPosition, Duration, WaitTime));
}

void LifeGenTutorial::OnTotalLifeChanged(int) {
    // In this step a change in the life total counts as the press. In the other steps it is
    // ignored, so they wait for their buttons.
    if (currentStep == ForceComplete) CancelWait();
}

void LifeGenTutorial::HandleDestroy() {
    // The steps run on an object that outlasts the scene, and have the touches switched off.
    lifeGenTut.Stop();
    InputController::Instance().ResumeInput();
    BaseBehaviour::HandleDestroy();
}

Routine LifeGenTutorial::Run() {
    co_await NextFrame();
    co_await Steps();
    OnTutorialComplete();
}

Routine LifeGenTutorial::Steps() {
    constexpr std::string_view NoConverterButton = "Couldn't find complete one life button, stopping...";
    // Two separate switches: the input controller here, and the raycast receivers under the canvas
    // next. OnTutorialComplete turns both back on.
    InputController::Instance().PauseInput();
    StopButtonInputs(*canvas);

    if (!Find(MenuButton, "Couldn't find life gen button, stopping...")) co_return;
    co_await PointAndWait(OpenPanel, 0);
    co_await Explain();
    if (!Find(StartButton, "Couldn't find big round thingy, stopping...")) co_return;
    co_await PointAndWait(StartGen, ShortPause);
    if (!Find(FinishButton, NoConverterButton)) co_return;
    co_await PointAndWait(ForceComplete, LongPause);
    if (!Find(ExitButton, NoConverterButton)) co_return;
    co_await PointAndWait(ForceExit, ShortPause);
}

Routine LifeGenTutorial::Explain() {
    currentStep = TutorialPanelPopup;
    // The panel is made after the latest StopButtonInputs, so that call has not touched any
    // receivers in it.
    const Ref<SceneObject> panel = Screens::Create("Tutorials/TOLTutorial");
    co_await WaitForPress(panel);
    panel->SetActive(false);
}

Routine LifeGenTutorial::PointAndWait(LifeGenTutorialSteps step, float delay) {
    currentStep = step;
    co_await WaitForUnscaledSeconds(delay);

    // The last sibling is drawn over the others, so the pointer stays above a screen that was
    // opened since the previous step.
    BringToFront(GetTransform());
    SelfRect->SetPosition(currentRect->GetTransform().Position());
    SetVisible(true);
    // The arrow moves in local space, from its parent's origin up by the control's height: 80
    // units for a control 80 high.
    StartMove({0, 0, 0}, {0, currentRect->Size().y, 0}, ArrowMove, ArrowRest);
    // The other receivers found by the last StopButtonInputs stay off, which is what limits the
    // player to this control. The receiver must sit on the control itself.
    Ref(currentRect->GetComponent<UIRaycastReceiver>())->SetEnabled(true);
    co_await WaitForPress(currentRect->GetSceneObject());

    // This changes the alpha alone. The arrow's routine goes on unseen until the next StartMove or
    // the end of the tutorial.
    SetVisible(false);
    // The receivers are searched for anew, so those of a screen that the press has just opened are
    // switched off as well.
    StopButtonInputs(*canvas);
}

// Waits until a button at or below the holder is clicked or CancelWait is called from elsewhere.
// With no button there, CancelWait is the one way out.
Routine LifeGenTutorial::WaitForPress(Ref<SceneObject> holder) {
    wait = true;
    for (Button* button : holder->GetComponentsInChildren<Button>()) {
        button->Clicked.Add(*this, [this] { CancelWait(); });
    }
    while (wait) {
        co_await NextFrame();
    }
    // The click may have deactivated its own button, so inactive ones are searched too. A handler
    // left behind would end the wait of a later step.
    for (Button* button : holder->GetComponentsInChildren<Button>(/*includeInactive*/ true)) {
        button->Clicked.Remove(*this);
    }
}

Routine LifeGenTutorial::Move(Vector3 start, Vector3 target, float duration, float waitTime) {
    // With a duration of 0.5 this is 2, so 0.25 seconds into the move the progress is 0.5.
    const float denominator = 1 / duration;
    while (true) {
        Circle->SetColor(StartColor);
        for (float time = 0; time < duration; time += Time::UnscaledDeltaTime()) {
            Pose(start, target, time * denominator);
            co_await NextFrame();
        }
        // The loop stops without posing at the full duration, so the end pose is set exactly
        // before the rest.
        Pose(start, target, 1);
        co_await WaitForUnscaledSeconds(waitTime);

        for (float time = 0; time < duration; time += Time::UnscaledDeltaTime()) {
            // The way back runs the progress down while the colour runs forward: 0.1 seconds into
            // 0.5, the pose is at 0.8 and the colour 0.2 of the way to EndColor.
            Pose(start, target, 1 - time * denominator);
            Circle->SetColor(Lerp(StartColor, EndColor, time * denominator));
            co_await NextFrame();
        }
    }
}

bool LifeGenTutorial::Find(std::string_view path, std::string_view complaint) {
    const Transform* const control = canvas->GetTransform().Find(path);
    if (control) {
        // Set on success alone; after a failed search currentRect still names the previous
        // control.
        currentRect = RectTransform::Of(control->GetSceneObject());
    } else {
        Log::Info(complaint);
    }
    return control != nullptr;
}

void LifeGenTutorial::SetButtonInputs(Canvas& root, bool enabled) {
    const auto found = root.GetSceneObject().GetComponentsInChildren<UIRaycastReceiver>(/*includeInactive*/ true);
    raycastReceivers.assign(found.begin(), found.end());
    for (const Ref<UIRaycastReceiver>& receiver : raycastReceivers) {
        receiver->SetEnabled(enabled);
    }
}

void LifeGenTutorial::Pose(Vector3 start, Vector3 target, float progress) {
    // The multiplier is half of pi, so the sine rises from 0 to 1 and slows towards the target.
    // Progress 0.5 gives about 0.71, which puts the arrow 0.71 of the way along and makes the
    // circle about 1.03 times the control's width.
    const float eased = std::sin(progress * multiplier);
    CircleRT->SetSizeDelta(Vector2(currentRect->Size().x * Lerp(SmallestCircle, LargestCircle, eased)));
    Arrow->GetTransform().SetLocalPosition(Lerp(start, target, eased));
}

} // namespace Sylva
