/*
 * Times a pooled copy's stay by its clip: each spawn books the despawn first, then restarts the
 * animation. The component and the clip length are looked up on first use and kept for later
 * spawns.
 */
#include "framework/runtime/poolmanager/AnimationPoolBehaviour.h"

#include "engine/animation/Animation.h"

namespace Zeph {

void AnimationPoolBehaviour::Describe(Fields<AnimationPoolBehaviour>& fields) {
    fields.Add("MinDelay", &AnimationPoolBehaviour::MinDelay);
}

void AnimationPoolBehaviour::Reset() {
    DespawnAfter(MaxDuration());
    Animations()->Stop();
    Animations()->Play();
}

Ref<Animation> AnimationPoolBehaviour::Animations() {
    if (!animations) animations = cachedSceneObject().GetComponentInChildren<Animation>();
    return animations;
}

float AnimationPoolBehaviour::MaxDuration() {
    if (!maxDuration) {
        const AnimationClip* clip = Animations()->DefaultClip();
        if (!clip) throw NullReferenceError('"' + Name() + "\" has no clip to play.");
        maxDuration = clip->Length;
    }
    // MinDelay is added at each call and not cached, so a change to it counts from the next spawn:
    // a clip of 1.5 seconds with a MinDelay of 0.5 gives 2.
    return *maxDuration + MinDelay;
}

} // namespace Zeph
