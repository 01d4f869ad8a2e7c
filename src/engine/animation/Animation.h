#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine {

/// Where one clip of an Animation stands.
struct AnimationState {
    float Length() const { return Clip->Length; }
    /// Sets the time as a share of the clip's length.
    void SetNormalizedTime(float share) { Time = share * Clip->Length; }

    const AnimationClip* Clip = nullptr;
    bool Enabled = false;
    float Time = 0;
    float Speed = 1;
    /// How strongly it overrides the rest pose.
    float Weight = 1;
};

/// Plays the clips of its list by name, one at a time. The first clip is the default one.
class Animation final : public ClipPlayer {
public:
    static constexpr std::string_view TypeName = "Animation";
    static void Describe(Fields<Animation>& fields);

    /// Null for an empty list.
    const AnimationClip* DefaultClip() const { return Clips.empty() ? nullptr : &Clips.front(); }
    /// One for each clip, in the same order.
    std::span<AnimationState> States();
    AnimationState* FindState(std::string_view name);

    /// Stops all other clips. One that is already playing goes on from where it is. False for an unknown name.
    bool Play(std::string_view name);
    bool Play();
    /// Plays it once all that is playing or queued has ended.
    void PlayQueued(std::string_view name);
    /// Stops and rewinds every clip; the objects stay as they are.
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Poses the objects from the enabled states at once, even while the component is disabled.
    void Sample();

    /// Plays the default clip whenever the component is enabled.
    bool PlaysAutomatically = true;

private:
    void Awake() override { States(); }
    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float seconds) override;
    void Begin(AnimationState& state);

    std::vector<AnimationState> states;
    std::vector<AnimationState*> queue;
    Pose pose;
};

} // namespace Engine
