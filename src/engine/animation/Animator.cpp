/*
 * Runs one playback for each layer and combines them into a single pose. OnEnable sets up the
 * playbacks; each Advance then puts the pose back to rest, lets each layer take at most one
 * transition, lays the layers' clips over it in order and writes the result once. A fade does not
 * keep the old clip running: CrossFade stores how far the old pose was from the new one, and
 * Evaluate adds a shrinking share of that.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Format.h"

namespace Engine {

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("from", &AnimatorTransition::From);
    fields.Add("to", &AnimatorTransition::To);
    fields.Add("when", &AnimatorTransition::When);
    fields.Add("atEnd", &AnimatorTransition::AtEnd);
    fields.Add("fade", &AnimatorTransition::FadeSeconds);
}

void AnimatorLayer::Describe(Fields<AnimatorLayer>& fields) {
    fields.Add("initial", &AnimatorLayer::Initial);
    fields.Add("transitions", &AnimatorLayer::Transitions);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Inherit<ClipPlayer>();
    fields.Add("layers", &Animator::Layers);
}

void Animator::SetBool(int id, bool value) {
    // Removing the id first keeps it in the list at most once, and also clears a trigger mark left
    // from before.
    std::erase_if(parameters, [id](const Parameter& parameter) { return parameter.id == id; });
    if (value) parameters.push_back({id, false});
}

bool Animator::GetBool(int id) const {
    return std::ranges::count(parameters, id, &Parameter::id) > 0;
}

void Animator::SetTrigger(int id) {
    SetBool(id, true);
    // SetBool has just added this parameter at the end, so back() is the right one.
    parameters.back().isTrigger = true;
}

bool Animator::IsInState(int layer, std::string_view name) const {
    return layer >= 0 && layer < std::ssize(playbacks) && playbacks[layer].clip->Name == name;
}

// Looks up each clip name that the layers mention, so that a wrong one is reported at the start
// and not in the middle of a transition.
void Animator::Check() {
    ClipPlayer::Check();
    for (const AnimatorLayer& layer : Layers) {
        RequireClip(layer.Initial);
        for (const AnimatorTransition& transition : layer.Transitions) {
            RequireClip(transition.To);
            std::ranges::for_each(transition.From, [this](const std::string& name) { RequireClip(name); });
        }
    }
}

void Animator::OnEnable() {
    Check();
    pose = outgoing = RestPose();
    parameters.reserve(Clips.size());
    playbacks.resize(Layers.size());
    for (std::size_t i = 0; i < Layers.size(); ++i) {
        playbacks[i].clip = &RequireClip(Layers[i].Initial);
        playbacks[i].time = playbacks[i].fadeSeconds = 0;
        // This only gives the offsets their size: with fadeSeconds at 0, Evaluate returns before
        // it reads them.
        playbacks[i].fadeOffsets = pose;
    }
    Wake();
}

bool Animator::Advance(float seconds) {
    // Whatever any clip has moved returns to rest when no playing clip has a track for it.
    const Pose& rest = RestPose();
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // Resets the values but keeps the masks, so a field that an earlier clip moved is still
        // written, now with its rest value.
        pose[i].Value = rest[i].Value;
    }

    for (std::size_t i = 0; i < Layers.size(); ++i) {
        Playback& playback = playbacks[i];
        if (const AnimatorTransition* transition = TakeTransition(Layers[i], playback)) {
            CrossFade(playback, *transition);
        }
        // Read after a possible CrossFade, which sets the time to 0, so events at the very start
        // of the new clip are raised too.
        const float from = playback.time;
        // The time keeps growing in a looping clip; SampleInto and RaiseEvents do the wrapping,
        // and AtEnd stays true after the first lap.
        playback.time += seconds;
        Evaluate(pose, playback);
        RaiseEvents(*playback.clip, from, playback.time);
    }
    Apply(pose);
    // An animator has no end of its own, so it goes on until it is disabled.
    return true;
}

const AnimationClip& Animator::RequireClip(std::string_view name) const {
    if (const AnimationClip* const clip = FindClip(name)) return *clip;
    throw DataError(Format("unknown clip \"{0}\"", name));
}

const AnimatorTransition* Animator::TakeTransition(const AnimatorLayer& layer, const Playback& playback) {
    for (const AnimatorTransition& transition : layer.Transitions) {
        if (!transition.From.empty() && std::ranges::count(transition.From, playback.clip->Name) == 0) continue;
        if (transition.AtEnd && playback.time < playback.clip->Length) continue;

        if (!transition.When.empty()) {
            // The list holds only parameters that are set, so finding one is the whole test.
            const auto parameter = std::ranges::find(parameters, StringToHash(transition.When), &Parameter::id);
            if (parameter == parameters.end()) continue;
            if (parameter->isTrigger) {
                // The trigger is used up only here, after From and AtEnd have passed, so one set
                // early waits for the clip's end.
                parameters.erase(parameter);
                return &transition;
            }
        }
        // Staying in the current state also counts as the choice: null is returned at once, and
        // later transitions are not tried.
        return transition.To == playback.clip->Name ? nullptr : &transition;
    }
    return nullptr;
}

void Animator::CrossFade(Playback& playback, const AnimatorTransition& transition) {
    outgoing = pose;
    // Includes what is left of a fade still under way, so that interrupting it causes no jump.
    Evaluate(outgoing, playback);

    playback.clip = &RequireClip(transition.To);
    playback.time = 0;
    playback.fadeSeconds = transition.FadeSeconds;
    playback.fadeOffsets = pose;
    // For now the offsets hold the new clip's first pose; the loop below turns them into old minus
    // new.
    SampleInto(playback.fadeOffsets, *playback.clip, 0);

    for (std::size_t i = 0; i < pose.size(); ++i) {
        Vector4& offset = playback.fadeOffsets[i].Value;
        offset = FieldAt(i).IsFlag() ? Vector4() : outgoing[i].Value - offset;
        // From 350 to 10 degrees the offset is 340, which becomes -20, so the fade turns the short
        // way.
        if (FieldAt(i).IsAngle()) offset -= glm::round(offset / 360.0f) * 360.0f;
    }
}

void Animator::Evaluate(Pose& target, const Playback& playback) const {
    SampleInto(target, *playback.clip, playback.time);
    if (playback.time >= playback.fadeSeconds) return;

    // Falls smoothly from 1 to 0 and is 0.5 halfway. The return above also keeps a fade of 0
    // seconds away from this division.
    const float share = 1 - glm::smoothstep(0.0f, playback.fadeSeconds, playback.time);
    for (std::size_t i = 0; i < target.size(); ++i) {
        target[i].Value += playback.fadeOffsets[i].Value * share;
    }
}

} // namespace Engine
