#pragma once

#include "engine/animation/Animator.h"
#include "game/Sylva.h"

namespace Sylva {

/// Drives the animator beside it. "Running" stays set once it is; one other state at a time is raised on top of it.
class MediumBossAnimController final : public Component {
public:
    static constexpr std::string_view TypeName = "MediumBossAnimController";

    static constexpr int RunningState = Animator::StringToHash("Running");
    static constexpr int JumpingState = Animator::StringToHash("Jumping");
    static constexpr int FallingState = Animator::StringToHash("Falling");
    static constexpr int ThrowDarknessState = Animator::StringToHash("ThrowDarkness");
    static constexpr int ThrowHomingDarknessState = Animator::StringToHash("ThrowHomingDarkness");
    static constexpr int ThrowSpearsState = Animator::StringToHash("ThrowSpears");
    static constexpr int LeftArmState = Animator::StringToHash("LeftArm");
    static constexpr int RightArmState = Animator::StringToHash("RightArm");

    void Init();
    void Release() {}
    void StartAnimation(int anim);
    void StopCurrentAnimation();

private:
    Ref<Animator> animator;
    int currentState = 0;
};

} // namespace Sylva
