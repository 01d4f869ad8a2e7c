#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/content/audio/AudioItem.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"

#include <memory>
#include <optional>

namespace Zeph {

/// One pooled sound player. It works out its source's volume and runs its fades, on unscaled time.
/// Without a source it ignores every call.
class AudioSourceComp : public CallbackBehaviour<> {
public:
    static constexpr std::string_view TypeName = "AudioSourceComp";
    static void Describe(Fields<AudioSourceComp>& fields);

    enum { MID_UPDATE_VOLUME, MID_INTERNAL_STOP, MID_PAUSE };

    AudioSourceComp() = default;

    float volume() const { return Read(&AudioSource::Volume); }
    /// The master volume is multiplied in.
    void SetVolume(float value);
    /// The volume of a flat sound, 0 for a placed one.
    float realVolume() const { return panLevel() < 0.5f ? volume() : 0; }
    Asset<AudioClip> clip() const { return Read(&AudioSource::Clip); }
    void SetClip(const Asset<AudioClip>& value) { Write(&AudioSource::Clip, value); }
    float pitch() const { return Read(&AudioSource::Pitch); }
    void SetPitch(float value) { Write(&AudioSource::Pitch, value); }
    /// From 0 (flat) to 1 (placed in the world).
    float panLevel() const { return Read(&AudioSource::SpatialBlend); }
    void SetPanLevel(float value) { Write(&AudioSource::SpatialBlend, value); }
    bool loop() const { return Read(&AudioSource::Loop); }
    void SetLoop(bool value) { Write(&AudioSource::Loop, value); }
    bool playOnAwake() const { return Read(&AudioSource::PlayOnAwake); }
    void SetPlayOnAwake(bool value) { Write(&AudioSource::PlayOnAwake, value); }
    std::string outputAudioMixerGroup() const { return Read(&AudioSource::MixerGroup); }
    void SetOutputAudioMixerGroup(const std::string& value) { Write(&AudioSource::MixerGroup, value); }
    /// Of its clip, in seconds.
    float length() const;
    /// True while it is paused, too.
    bool isPlaying() const { return source && (isPaused || source->IsPlaying()); }
    bool HasSource() const { return static_cast<bool>(source); }
    bool DoDestroyOnLoad() const { return doDestroyOnLoad; }
    /// False lets it outlive scene loads for good, unless it is attached to something.
    void SetDoDestroyOnLoad(bool value);
    void SetPitchToTimescale(bool value);

    /// The playback position in seconds.
    float PlaybackTime() const { return source ? source->PlaybackTime() : 0; }
    void SetTime(float seconds);
    void Sync(const AudioSourceComp& currentMusic) { SetTime(currentMusic.PlaybackTime()); }

    void PreInitialize();
    void SetSource(Ref<AudioSource> value) { source = value; }
    /// Stops it and takes on an item's settings. The item's pitch is added to the one it has, less 1.
    void ApplySettingsToAudioSource(const AudioItem& audioSettings, std::optional<float> volume);
    /// Plays at that share of what the item and the manager's settings allow.
    void UpdateVolume(float delta);

    void _InternalPlay();
    void InternalStop();
    void InternalStop(float fadeDuration);
    void Pause();
    void Pause(float fadeDuration);
    void Resume();
    void Resume(float fadeDuration);
    /// Rises to `vm` times its volume. It does not start playback.
    void FadeIn(float fadeDuration, float vm);
    void Mute() { Write(&AudioSource::Mute, true); }
    /// Unless its kind of sound is muted.
    void UnMute();

    /// Plays random clips of its item, one after another, until it is stopped.
    void StartRandomLooping();
    /// A routine that calls `action` once, when this play has ended in any way.
    Routine WaitForMusicEnd(std::function<void()> action);

    void ZephAwake() override;
    void OnCallback(int methodID, float time) override;

    float originVolume = 0;
    /// Set on the overlay music's own player, which is not ducked.
    bool disableOverlay = false;
    Ref<AudioSource> source;
    /// Never null.
    std::shared_ptr<AudioItem> item = std::make_shared<AudioItem>();
    Token UpdateVolumeToken{this};

protected:
    /// For a player that brings its own item.
    explicit AudioSourceComp(std::shared_ptr<AudioItem> ownItem) : item(std::move(ownItem)) {}

private:
    /// Shared with the routine that waits, which may outlive the player.
    using StopAction = std::shared_ptr<std::function<void()>>;

    template <class Value>
    Value Read(Value AudioSource::*setting) const {
        return source ? source.Get()->*setting : Value{};
    }

    template <class Value>
    void Write(Value AudioSource::*setting, const Value& value) {
        if (source) source.Get()->*setting = value;
    }

    void StartFadeIn(float fadeDuration, float target);
    void StartFadeOut(float fadeDuration, int endMethodID);
    void FinishStopAction();
    const Asset<AudioClip>& GetRandomClip() const { return item->AudioClips.GetRandom(); }
    static Routine LoopRandomly(Ref<AudioSourceComp> player);
    static Routine WatchForEnd(Ref<AudioSourceComp> player, StopAction action);

    bool doDestroyOnLoad = false;
    StopAction stopAction;
    bool isPaused = false;
    float volumeModifier = 1;
    RoutineHandle randomLooping;
};

/// A Ref to a player that is always safe to call: players die with their scene, and a dead or absent one does nothing.
class AudioPlayerRef : public Ref<AudioSourceComp> {
public:
    using Ref::Ref;
    AudioPlayerRef(const Ref& player) : Ref(player) {}

    /// The player, or for a dead one a stand-in of this call's own, so that what one call sets on it no other sees.
    class Access {
    public:
        explicit Access(AudioSourceComp* player);
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;
        AudioSourceComp* operator->() const { return player; }

    private:
        /// Belongs to no object, and so can never have a source. It is made in place, item and all, because a dead
        /// reference may be called in any frame, and a steady frame allocates nothing.
        struct StandIn final : AudioSourceComp {
            StandIn();
            AudioItem ownItem;
        };

        std::optional<StandIn> standIn;
        AudioSourceComp* player;
    };

    Access operator->() const { return Access(Get()); }
    /// There is no stand-in to be had for longer than one call; `Get` gives the player or null.
    AudioSourceComp& operator*() const = delete;
};

namespace AudioSourceCompExtension {

/// A dead or absent player is ignored.
void Stop(AudioPlayerRef comp);
void Stop(AudioPlayerRef comp, float fadeDuration);

} // namespace AudioSourceCompExtension
} // namespace Zeph
