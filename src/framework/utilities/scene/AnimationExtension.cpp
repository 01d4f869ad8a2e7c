/*
 * Waits on an animation frame by frame, or poses it at a clip's end within a single call.
 */
#include "framework/utilities/scene/AnimationExtension.h"

namespace Zeph::AnimationExtension {

Routine Wait(Ref<Animation> animation) {
    do {
        co_await NextFrame();
    } while (animation->IsPlaying());
}

Routine WhilePlaying(Ref<Animation> animation, std::string animationName) {
    animation->PlayQueued(animationName);
    co_await Wait(animation);
}

bool SampleEnd(Animation& animation, std::string_view animationName) {
    AnimationState* state = animation.FindState(animationName);
    if (!state) return false;

    animation.Stop();
    animation.Play(animationName);
    // Sample applies the pose at once, so the time must be set before it and the state switched
    // off after it.
    state->SetNormalizedTime(1);
    animation.Sample();
    state->Enabled = false;
    return true;
}

} // namespace Zeph::AnimationExtension
