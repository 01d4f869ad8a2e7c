/*
 * Advances the players that are running and does the work that they share: binding tracks to
 * fields, sampling clips into poses, writing poses and raising events. Wake lists a player, and
 * AdvanceAll steps it each frame until its Advance returns false, setting it aside while it is far
 * off screen. Bind resolves each track to an index that fields, restPose and the poses have in
 * common, so sampling needs no names. The bound tracks point to keys inside Clips, which must
 * therefore stay alive and in place.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Format.h"
#include "engine/base/Prefetch.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"

namespace Engine {
namespace {

/// How far beyond the side of the view a player falls asleep, in world units.
constexpr float SleepingDistance = 8;
/// How many sleepers are looked at in a frame.
constexpr int SleepersPerFrame = 16;

// A player is in at most one of the two lists, and its isListed is true while it is in either.
struct Players {
    std::vector<Ref<ClipPlayer>> awake;
    std::vector<Ref<ClipPlayer>> asleep;
    std::size_t nextSleeper = 0;
};

} // namespace

void ClipPlayer::Describe(Fields<ClipPlayer>& list) {
    list.Add("clips", &ClipPlayer::Clips);
    list.Add("unscaledTime", &ClipPlayer::UsesUnscaledTime);
    list.Add("sleepsOffScreen", &ClipPlayer::SleepsOffScreen);
}

void ClipPlayer::AdvanceAll() {
    auto& [awake, asleep, nextSleeper] = Lasting<Players>();
    for (int looks = 0; looks < SleepersPerFrame && !asleep.empty(); ++looks) {
        // Goes round the list over several frames: with 160 sleepers and 16 looks, each has its
        // turn about every tenth frame.
        Ref<ClipPlayer>& sleeper = asleep[++nextSleeper % asleep.size()];
        if (sleeper && sleeper->ShouldSleep()) continue;
        // The last sleeper fills the gap, as order does not matter here. A player that has been
        // destroyed moves over as well and is dropped by the loop below.
        awake.push_back(std::exchange(sleeper, asleep.back()));
        asleep.pop_back();
    }

    // By index: a clip may activate objects, whose players then show their first pose in this frame.
    for (std::size_t i = 0; i < awake.size(); ++i) {
        ClipPlayer* const player = awake[i].Get();
        if (!player) continue;
        const float step = player->UsesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        bool goesOn = false;
        // A disabled player leaves goesOn false, so it drops out and needs another Wake to go on.
        if (player->IsActiveAndEnabled()) Guarded([&] { goesOn = player->Advance(step); });
        player->isListed = goesOn;
        // Looks the entry up by index again, because Advance may have woken others and made the
        // vector move.
        if (!goesOn) awake[i] = nullptr;
        // A sleeper stays listed but is not advanced, so its clip later goes on from where it
        // stopped, without catching up. The null left behind is erased after the loop, which keeps
        // the indices steady.
        if (goesOn && player->ShouldSleep()) asleep.push_back(std::exchange(awake[i], nullptr));
    }
    std::erase(awake, nullptr);
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &AnimationClip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

void ClipPlayer::Check() {
    Bind();
}

void ClipPlayer::Wake() {
    if (std::exchange(isListed, true)) return;
    Players& players = Lasting<Players>();
    players.awake.push_back(this);
    players.asleep.reserve(players.awake.capacity());
}

const ClipPlayer::Pose& ClipPlayer::RestPose() {
    Bind();
    return restPose;
}

void ClipPlayer::SampleInto(Pose& pose, const AnimationClip& clip, float time) const {
    // A clip that does not loop holds its end, but a negative time is wrapped for it too.
    time = clip.Loops || time < 0 ? Repeat(time, clip.Length) : std::min(time, clip.Length);
    // The clip must be an element of Clips, not a copy, as its position selects the bound tracks.
    const std::vector<BoundTrack>& bound = tracks[&clip - Clips.data()];
    for (std::size_t i = 0; i < bound.size(); ++i) {
        // Each track's keys lie apart from the others'.
        if (i + 2 < bound.size()) Prefetch(bound[i + 2].keys->data());
        const BoundTrack& track = bound[i];
        const Vector4 value = clip.Evaluate(*track.keys, time);
        const int width = track.keys->front().Width;
        const int first = track.part.value_or(0);
        // A named part takes one number, a single number without a part fills all four, and
        // otherwise the width of the first key counts for the whole track. For part 2, value[0]
        // goes to slot 2 and sets mask bit 4.
        const int count = track.part ? 1 : width == 1 ? 4 : width;
        for (int i = 0; i < count; ++i) {
            pose[track.field].Value[first + i] = value[i];
            pose[track.field].Mask |= 1u << (first + i);
        }
    }
}

void ClipPlayer::Apply(const Pose& pose) const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // An empty mask means that no sampled track touched the field, so whatever else sets it is
        // left alone.
        if (pose[i].Mask != 0) fields[i].Write(pose[i].Value, pose[i].Mask);
    }
}

void ClipPlayer::RaiseEvents(const AnimationClip& clip, float from, float to) {
    for (const AnimationEvent& event : clip.Events) {
        // Finds the first occurrence at or after from. With a length of 2, an event at 0.5 and a
        // step from 4.4 to 4.6, laps is 2 and due is 4.5.
        const float laps = clip.Loops ? std::ceil((from - event.Time) / clip.Length) : 0;
        const float due = event.Time + laps * clip.Length;
        // The start counts and the end does not, so an event exactly between two steps is raised
        // once. A step backwards raises none.
        if (due < from || due >= to) continue;
        if (Component* const receiver = FindReceiver(event)) {
            // FindMethod cannot return null here, since FindReceiver chose the component for
            // having this method.
            receiver->Type().Info().FindMethod(event.Method)->Call(receiver->Record(), event.Argument);
        }
    }
}

void ClipPlayer::Bind() {
    // The number of bound clips marks where to go on, so repeated calls cost little and clips
    // added at the end are bound by the next one.
    while (tracks.size() < Clips.size()) {
        const AnimationClip& clip = Clips[tracks.size()];
        // Wrapping the time and counting the laps both need a length above zero.
        if (clip.Length <= 0) throw DataError(Format("clip \"{0}\" has no length", clip.Name));

        std::vector<BoundTrack> bound;
        for (const auto& [name, keys] : clip.Tracks) {
            try {
                bound.push_back(BindTrack(name, keys));
            } catch (const DataError& error) {
                throw DataError(Format("clip \"{0}\", track \"{1}\": {2}", clip.Name, name, error.what()));
            }
        }
        // Added only when all its tracks are bound, so a clip that throws is tried again by the
        // next call.
        tracks.push_back(std::move(bound));
    }
}

ClipPlayer::BoundTrack ClipPlayer::BindTrack(std::string_view name, const std::vector<Keyframe>& keys) {
    // Evaluate reads the first and last key and searches by time, without checking either
    // condition itself.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe::Time)) throw DataError("needs keys in time order");

    const AnimatedField field(name, GetSceneObject());
    const auto known = std::ranges::find_if(fields, [&field](auto& other) { return other.IsSameAs(field); });
    const std::size_t index = known - fields.begin();
    if (known == fields.end()) {
        fields.push_back(field);
        // Grows in step with fields, so one index serves both. The rest value is what the field
        // holds when a track first binds to it.
        restPose.push_back({field.Read()});
    }
    return {&keys, index, field.Part()};
}

Component* ClipPlayer::FindReceiver(const AnimationEvent& event) const {
    // Starts at the player's own object and climbs to the top; when no component lists the method,
    // the event is passed over.
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        for (const auto& component : at->GetSceneObject().Components()) {
            if (component->Type().Info().FindMethod(event.Method)) return component.get();
        }
    }
    return nullptr;
}

bool ClipPlayer::ShouldSleep() const {
    return SleepsOffScreen && Camera::IsFarAside(GetTransform().Position(), SleepingDistance);
}

} // namespace Engine
