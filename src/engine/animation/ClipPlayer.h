#pragma once

#include "engine/animation/AnimatedField.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/ICheckable.h"

namespace Engine {

/// What Animation and Animator share: a list of clips, bound to the hierarchy below, and a place in the frame.
class ClipPlayer : public Component, public ICheckable {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// For the frame loop: gives every player that has something to do its frame.
    static void AdvanceAll();

    /// Null when there is none of that name.
    const AnimationClip* FindClip(std::string_view name) const;
    void Check() override;

    std::vector<AnimationClip> Clips;
    /// Plays on while the game stands still, as screens must.
    bool UsesUnscaledTime = false;
    /// For mere decoration in a level: costs nothing while it is far from the camera.
    bool SleepsOffScreen = false;

protected:
    /// A value for each animated field, and the parts of it that a clip has set.
    struct FieldValue {
        Vector4 Value;
        unsigned Mask = 0;
    };
    using Pose = std::vector<FieldValue>;

    /// False when there is nothing more to do until the next Wake.
    virtual bool Advance(float seconds) = 0;
    void Wake();

    /// The pose that the fields had when they were first bound.
    const Pose& RestPose();
    const AnimatedField& FieldAt(std::size_t index) const { return fields[index]; }
    /// Lays a clip's values at a time over a pose. Time past its end wraps if it loops.
    void SampleInto(Pose& pose, const AnimationClip& clip, float time) const;
    void Apply(const Pose& pose) const;
    /// Raises the events from one time up to, but not at, the other.
    void RaiseEvents(const AnimationClip& clip, float from, float to);

private:
    struct BoundTrack {
        const std::vector<Keyframe>* keys;
        std::size_t field;
        std::optional<int> part;
    };

    void Bind();
    BoundTrack BindTrack(std::string_view name, const std::vector<Keyframe>& keys);
    Component* FindReceiver(const AnimationEvent& event) const;
    bool ShouldSleep() const;

    std::vector<AnimatedField> fields;
    /// By clip.
    std::vector<std::vector<BoundTrack>> tracks;
    Pose restPose;
    bool isListed = false;
};

} // namespace Engine
