#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/UIBehaviour.h"
#include "framework/Zeph.h"

#include <stop_token>

namespace Engine {
class CanvasGroup;
}

namespace Zeph {

/// How an element comes onto the screen: growing, sliding in from that side, falling from a great size or fading.
enum class Direction { Scale, Up, Down, Left, Right, Auto_ClosestEdge, Fall, Fade };

constexpr auto EnumNames(Direction) {
    return std::to_array<std::string_view>(
        {"Scale", "Up", "Down", "Left", "Right", "Auto_ClosestEdge", "Fall", "Fade"});
}

/// What being hidden does to an element's object.
enum class HerpStateChangeActionEnum { None, Active, Scale };

constexpr auto EnumNames(HerpStateChangeActionEnum) {
    return std::to_array<std::string_view>({"None", "Active", "Scale"});
}

/// Brings a UI element onto the screen and takes it off again, in unscaled time. It starts hidden.
///
/// A show cancels a running hide, and the other way round; the cancelled one's finish action is never called. A call
/// that finds its own kind running joins it, and its finish action is not called either.
class HerpElement final : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "HerpElement";
    static void Describe(Fields<HerpElement>& fields);

    using Action = std::function<void()>;
    using Cancellation = std::optional<std::stop_source>;
    using Pose = void (HerpElement::*)(float perc);

    void show(Action onFinish = {}) { ShowAsync({}, false, std::move(onFinish)); }
    void show(bool startFromZero) { ShowAsync({}, startFromZero, {}); }
    /// It always animates. An element that is not active completes without calling the action.
    void hide(bool /*immediate*/ = false, Action onFinish = {}) { HideAsync({}, std::move(onFinish)); }
    Task<> ShowAsync(Cancellation token, bool startFromZero, Action onFinish);
    Task<> HideAsync(Cancellation token, Action onFinish);
    /// Stops the running animation where it stands.
    void forceStop() { _cancellationTokenSource.request_stop(); }

    /// Takes the hidden pose, the first time it is called.
    void Init();
    /// Takes the present place as the shown one, and the canvas's reference size as the slides' length.
    void Reset();
    void UpdateVisibleState(bool value);
    /// Makes a vertical slide as long as the canvas is high.
    void ValidateReferenceSize();

    Zeph::Direction Direction() const { return m_Direction; }
    void SetDirection(Zeph::Direction direction);
    bool isVisible() const { return m_isVisible; }
    void SetIsVisible(bool value);
    Pose currentAction();
    /// Added to the object if it has none.
    CanvasGroup& interactivityCheckCanvasGroup();

    // The poses, from hidden at 0 to shown at 1.
    void scale(float perc);
    void fade(float perc);
    void fall(float perc);
    void rightWithPosition(float perc) { Slide({1, 0}, perc); }
    void leftWithPosition(float perc) { Slide({-1, 0}, perc); }
    void upWithPosition(float perc) { Slide({0, 1}, perc); }
    void downWithPosition(float perc) { Slide({0, -1}, perc); }

    HerpStateChangeActionEnum HerpStateChangeAction = HerpStateChangeActionEnum::Active;
    bool State = false;
    Vector3 VisibleScale{1, 1, 1};
    /// Seconds for the whole way.
    float Duration = 0;
    /// How far the slides travel.
    Vector2 ReferenceResolution{1366, 768};
    /// The anchored position at which the slides end.
    Vector2 VisiblePosition{0, 0};

private:
    void Awake() override { Init(); }
    void OnDisable() override;
    void OnDestroy() override { forceStop(); }

    /// Makes the token, or a new source, the one that cancels the animation from now on.
    std::stop_source TakeOver(const Cancellation& token);
    Task<> Execute(std::stop_source source);
    void ApplyPose() { (this->*currentAction())(_percentage); }
    Pose ClosestEdge() const;
    void Slide(Vector2 side, float perc);

    Zeph::Direction m_Direction = Zeph::Direction::Scale;
    Pose m_currentAction = nullptr;
    bool initialized = false;
    bool m_isVisible = false;
    bool visibilityChanged = false;
    bool isReferenceResolutionValidated = false;
    float _percentage = 0;
    float _targetPercentage = 0;
    std::stop_source _cancellationTokenSource;
    Task<> showTaskCompletitionSource;
    Task<> hideTaskCompletitionSource;
};

} // namespace Zeph
