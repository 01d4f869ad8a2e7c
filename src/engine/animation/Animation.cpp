/*
 * Plays one clip at a time from a list, with a state for each clip and a queue of states to
 * follow. Play and PlayQueued look up a state, Begin enables it alone and wakes the player, and
 * Advance then runs each frame until nothing is enabled. The states point into Clips and the queue
 * points into the states, so neither list may be resized while those pointers are in use.
 */
#include "engine/animation/Animation.h"

namespace Engine {

void Animation::Describe(Fields<Animation>& fields) {
    fields.Inherit<ClipPlayer>();
    fields.Add("playAutomatically", &Animation::PlaysAutomatically);
}

std::span<AnimationState> Animation::States() {
    if (states.empty()) {
        pose = RestPose();
        queue.reserve(Clips.size());
        for (const AnimationClip& clip : Clips) {
            states.push_back({&clip});
        }
    }
    return states;
}

AnimationState* Animation::FindState(std::string_view name) {
    const AnimationClip* const clip = FindClip(name);
    // States has the order of Clips, so the clip's distance from the first one is also the index
    // of its state.
    return clip ? &States()[clip - Clips.data()] : nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationState* const state = FindState(name);
    if (!state) return false;
    queue.clear();
    Begin(*state);
    return true;
}

bool Animation::Play() {
    return DefaultClip() && Play(DefaultClip()->Name);
}

void Animation::PlayQueued(std::string_view name) {
    AnimationState* const state = FindState(name);
    if (!state) return;
    if (!IsPlaying()) return Begin(*state);
    queue.push_back(state);
}

void Animation::Stop() {
    queue.clear();
    for (AnimationState& state : states) {
        state.Enabled = false;
        state.Time = 0;
    }
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(states, &AnimationState::Enabled);
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(states, [name](auto& state) { return state.Enabled && state.Clip->Name == name; });
}

void Animation::Sample() {
    for (const AnimationState& state : States()) {
        if (!state.Enabled) continue;
        const Pose& rest = RestPose();
        // Starts from the rest pose for each state, which also drops the mask bits of the clip
        // sampled before it.
        pose = rest;
        SampleInto(pose, *state.Clip, state.Time);
        for (std::size_t i = 0; i < pose.size() && state.Weight < 1; ++i) {
            // With a rest value of 10, a clip value of 20 and a weight of 0.25, the result is
            // 12.5.
            pose[i].Value = Lerp(rest[i].Value, pose[i].Value, state.Weight);
        }
        Apply(pose);
    }
}

void Animation::OnEnable() {
    if (PlaysAutomatically && !IsPlaying()) Play();
    // Asks again because Play does nothing when the clip list is empty.
    if (IsPlaying()) Wake();
}

void Animation::OnDisable() {
    // A component that is merely disabled keeps its states, so that it can be sampled by hand.
    if (IsEnabled()) Stop();
}

bool Animation::Advance(float seconds) {
    for (AnimationState& state : states) {
        if (!state.Enabled) continue;
        const float from = state.Time;
        state.Time += seconds * state.Speed;
        // A clip that stops exactly on its end has no next frame in which to raise the events there.
        const bool isAtEnd = !state.Clip->Loops && state.Time == state.Length();
        RaiseEvents(*state.Clip, from, isAtEnd ? std::nextafter(state.Time, Infinity) : state.Time);
    }
    // Must come before the ended states are rewound, so that the objects are left in the clip's
    // last pose.
    Sample();

    for (AnimationState& state : states) {
        if (state.Clip->Loops || state.Time < state.Length()) continue;
        state.Enabled = false;
        state.Time = 0;
    }
    if (!IsPlaying() && !queue.empty()) {
        Begin(*queue.front());
        // The queue moves on only when nothing is enabled any more, so a looping clip holds it
        // back until it is stopped or replaced.
        queue.erase(queue.begin());
    }
    // False takes the player off the list of those that advance, until Begin or OnEnable wakes it
    // again.
    return IsPlaying();
}

void Animation::Begin(AnimationState& chosen) {
    for (AnimationState& state : states) {
        // The chosen state keeps its time, while the others are rewound.
        state.Enabled = &state == &chosen;
        if (!state.Enabled) state.Time = 0;
    }
    Wake();
}

} // namespace Engine
