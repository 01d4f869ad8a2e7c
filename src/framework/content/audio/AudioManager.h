#pragma once

#include "engine/base/Lasting.h"
#include "framework/content/audio/AudioManagerSettings.h"
#include "framework/content/audio/AudioSourceComp.h"

namespace Zeph {

class SoundEntry;

/// The one place through which sound is played: a data asset of named sounds and settings, and a pool of players.
class AudioManager final : public CallbackReceiver {
public:
    static constexpr std::string_view TypeName = "AudioManager";
    static void Describe(Fields<AudioManager>& fields);

    static constexpr std::string_view TemplateResourcePath = "Managers/AudioManager";
    static constexpr std::string_view ClassName = TypeName;
    static constexpr int POOL_COUNT = 20;
    enum { MID_UPDATE_OVERLAY_VOLUME, MID_DISABLE_OVERLAY };

    /// One named sound of the game's table.
    struct GeneratedAudioObject {
        constexpr explicit GeneratedAudioObject(std::string_view name) : Name(name) {}
        constexpr explicit GeneratedAudioObject(int) : Name("name") {}

        AudioPlayerRef Play() const { return PlaySound(Name); }
        /// Attached to a transform, and heard from there.
        AudioPlayerRef Play(Ref<Transform> trans) const { return PlaySound(Name, trans); }
        AudioPlayerRef PlayAt(int index, Ref<Transform> trans) const { return PlaySound(Name, index, trans); }
        AudioPlayerRef PlayWithVolume(float volume) const { return PlaySound(Name, volume); }
        AudioPlayerRef PlayOverLay(float volumeModifier) const { return PlayOverlay(Name, volumeModifier); }
        void PreLoad() const { Preload(Name); }
        void PreLoad(int index) const { Preload(Name, index); }
        void Sync(float /*perc*/) const {}

        std::string_view Name;
    };

    static AudioManager& Instance();
    static void SetInstanceFromBundle(std::shared_ptr<AudioManager> am);

    // Volumes are kept between 0 and 1, and reach the players at once.

    static float MasterVolume() { return Instance().Settings.MasterVolume; }
    static float MusicVolume() { return Instance().Settings.MusicVolume; }
    static float SoundEffectsVolume() { return Instance().Settings.SoundEffectsVolume; }
    static void SetMasterVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSoundEffectsVolume(float volume);

    bool IsAllMuted() const { return Settings.IsAllMuted; }
    static bool IsMusicMuted() { return Instance().Settings.IsMusicMuted; }
    static bool IsSoundEffectsMuted() { return Instance().Settings.IsSoundEffectsMuted; }
    void MuteAll();
    void MuteAllSoundEffects();
    void MuteAllMusic();
    void UnMuteAll();
    void UnMuteAllSoundEffects();
    void UnMuteAllMusic();
    static void MuteEverything() { Instance().MuteAll(); }
    static void MuteSoundEffects() { Instance().MuteAllSoundEffects(); }
    static void MuteMusic() { Instance().MuteAllMusic(); }
    static void UnMuteEverything() { Instance().UnMuteAll(); }
    static void UnMuteSoundEffects() { Instance().UnMuteAllSoundEffects(); }
    static void UnMuteMusic() { Instance().UnMuteAllMusic(); }

    /// The pool. Some of its players may have died with their scene.
    static const std::vector<AudioPlayerRef>& AudioSources() { return Pool(); }
    /// Forgets the pool, whose players play on, and the lookup of names.
    static void ClearCaches();
    static void ResetAudioSources();
    /// Puts new players in the places of those that went with their scene, so that every other keeps its index, and
    /// sees to it that at least that many are idle.
    static void ReservePlayers(int count);
    /// Counts up with each call.
    static int Counter();

    /// Null when no item has that name.
    static std::shared_ptr<AudioItem> FindItem(std::string_view name);
    static bool GetAudioItemIs3D(std::string_view name);
    /// Of its first clip, in seconds; -1 for an unknown name.
    static float GetAudioItemLength(std::string_view name);

    // Each returns the player, or none for an unknown name. A sound with a parent is attached to it and placed.

    static AudioPlayerRef PlaySound(std::string_view name);
    static AudioPlayerRef PlaySound(std::string_view name, int index, Ref<Transform> trans);
    static AudioPlayerRef PlaySound(std::string_view name, float volume);
    static AudioPlayerRef PlaySound(std::string_view name, float volume, Vector3 position);
    static AudioPlayerRef PlaySound(std::string_view name, Vector3 position);
    static AudioPlayerRef PlaySound(std::string_view name, Vector3 position, Ref<Transform> parent);
    static AudioPlayerRef PlaySound(std::string_view name, float volume, Ref<Transform> parent);
    static AudioPlayerRef PlaySound(float pitch, std::string_view name);
    static AudioPlayerRef PlaySound(std::string_view name, Ref<Transform> parent);
    static AudioPlayerRef PlaySound(const SoundEntry& sEntry, Ref<Transform> parent);
    static AudioPlayerRef PlaySound(std::string_view name, std::optional<float> volume, std::optional<Vector3> position,
                                    Ref<Transform> parent, std::optional<float> pitch, std::optional<int> index);
    AudioPlayerRef PlaySound(const std::shared_ptr<AudioItem>& audioItem, std::optional<float> volume = {},
                             std::optional<Vector3> position = {}, Ref<Transform> parent = {},
                             std::optional<float> pitch = {}, std::optional<int> index = {});
    static AudioPlayerRef PlayButtonSound() { return PlaySound("SFX/UI/Button"); }
    /// Plays a music that ducks every other sound to `volumeModifier` while it lasts. There is one at a time.
    static AudioPlayerRef PlayOverlay(std::string_view name, float volumeModifier);
    void PlayAwakeSounds();
    /// Logs whether the asset was loaded before this call, and plays the sound of that name.
    static void Hello(std::string_view msg);

    /// An unknown name throws std::out_of_range.
    static void Preload(std::string_view name);
    static void Preload(std::string_view name, int index);
    void PreLoad(const AudioItem& audioItem) const;
    void PreLoad(const AudioItem& audioItem, int index) const;
    static void PreloadAllSFX();

    void OnCallback(int methodID, float time) override;

    std::vector<std::shared_ptr<AudioItem>> AudioItems;
    AudioManagerSettings Settings;
    Token UpdateOverlayVolumeToken{this};

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        /// Every play takes a new player.
        bool recording = false;
        /// Overlay music is refused.
        bool disableOverlay = false;
        /// Overlay music plays like any other sound.
        bool playeOverlayasNormal = false;
        /// Set from the start of an overlay music until the other sounds are back at full volume.
        AudioPlayerRef CurrentOverLay;
    };
    static Static& Statics() { return Engine::Lasting<Static>(); }

private:
    // By place in the table.
    static AudioPlayerRef PlaySound(int id, std::optional<int> index = {});
    static AudioPlayerRef PlaySound(int id, Ref<Transform> parent);
    static AudioPlayerRef PlaySound(int id, std::optional<float> volume);

    static std::vector<AudioPlayerRef>& Pool();
    static const AudioSourceComp& AudioSourceTemplate();
    static AudioSourceComp& NewPlayer();
    static AudioSourceComp& TakePlayer();
    static void RemoveAllMissingSources();
    static void UpdateVolumeSettings();

    void SetKindMuted(AudioItem::SoundType kind, bool muted);
    void RestoreFromOverlay();
    void UpdateOverlayVolume(float delta);
    void DisableOverlay();

    /// The ducked end of the overlay's ramp.
    float overlayModifier = 0;
};

} // namespace Zeph
