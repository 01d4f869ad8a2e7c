#pragma once

#include "engine/animation/Animator.h"
#include "engine/tasks/Task.h"
#include "game/events/Listeners.h"

namespace Sylva {

class PlayerController;

/// Keeps exactly one of the state parameters of the heroine's animator on, plays her steps and aims her bow.
class AnimController final : public Component, public IPlayerDirectionReversedListener {
public:
    static constexpr std::string_view TypeName = "AnimController";
    static void Describe(Fields<AnimController>& fields);

    static constexpr int RunningState = Animator::StringToHash("Running");
    static constexpr int JumpingState = Animator::StringToHash("Jumping");
    static constexpr int DoubleJumpingState = Animator::StringToHash("DoubleJumping");
    static constexpr int FallingState = Animator::StringToHash("Falling");
    static constexpr int GlidingState = Animator::StringToHash("Gliding");
    static constexpr int BubbleIdleState = Animator::StringToHash("BubbleIdle");
    static constexpr int DoubleJumpingContinousState = Animator::StringToHash("DoubleJumpingContinous");
    static constexpr int RestartedState = Animator::StringToHash("Restarted");
    static constexpr int AttackState = Animator::StringToHash("Attack");
    static constexpr int WaitingState = Animator::StringToHash("Waiting");

    void Init(PlayerController& player);
    void Release();

    int CurrentState() const { return currentState; }
    /// Does nothing while the animator is disabled.
    void StartAnimation(int anim);
    void StopCurrentAnimation();
    /// Only if it is the current state.
    void StopAnimation(int anim);

    /// Lets her hover, whatever the state and even while the game is held.
    void SetWaiting(bool waiting);

    /// Called by the running clip.
    void PlayStepSound();
    /// Draws the bow and turns her towards the target while the shot plays. The task is done at once.
    Task<> Attack(Vector3 targetPos);

    void OnPlayerDirectionReversed(bool isReversed) override { IsPlayerReversed = isReversed; }

    Ref<Animator> animator;
    /// Both rest at Euler(0, 180, -90): their -x runs up her body and their -y is the way she faces.
    Ref<Transform> SpineBone;
    Ref<Transform> Pelvis;
    bool IsPlayerReversed = false;

private:
    /// The turning of one bone, over the animated pose. Rotations are local, so that the bone sways with its parent.
    struct Aim {
        enum class Phase { Idle, Waiting, Aiming, Returning };

        Phase Now = Phase::Idle;
        Vector3 Target;
        Quaternion Current;
        Quaternion Default;
    };

    void LateUpdate() override;
    void ChangeBoneTransformForAnimation(Aim& aim, Transform& bone) const;
    Quaternion RotationTowards(Vector3 target, const Transform& bone) const;

    Ref<PlayerController> playerC;
    int currentState = 0;
    Aim spineAim;
    Aim pelvisAim;
};

} // namespace Sylva
