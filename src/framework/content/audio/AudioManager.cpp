#include "framework/content/audio/AudioManager.h"

#include "framework/storage/loader/DataAssetBase.h"

namespace Zeph {
namespace {

struct State {
    std::shared_ptr<AudioManager> instance;
    // The transparent comparison lets FindItem search with a string_view without building a
    // std::string.
    std::map<std::string, std::shared_ptr<AudioItem>, std::less<>> _dictItems;
    // Empty optional: the pool was never made, and Pool fills it. Empty vector: it was reset, and
    // Pool leaves it so.
    std::optional<std::vector<AudioPlayerRef>> audioSources;
    Ref<AudioSourceComp> audioSourceCompTemplate;
    int counter = 0;
};

// The reference outlives the local pointer because _dictItems holds the item too. It must not be
// kept across ClearCaches.
const AudioItem& RequireItem(std::string_view name) {
    if (const auto item = AudioManager::FindItem(name)) return *item;
    throw std::out_of_range(Format("Cannot find audio: {0}", name));
}

} // namespace

void AudioManagerSettings::Describe(Fields<AudioManagerSettings>& fields) {
    fields.Add("IsAllMuted", &AudioManagerSettings::IsAllMuted);
    fields.Add("IsMusicMuted", &AudioManagerSettings::IsMusicMuted);
    fields.Add("IsSoundEffectsMuted", &AudioManagerSettings::IsSoundEffectsMuted);
    fields.Add("MasterVolume", &AudioManagerSettings::MasterVolume);
    fields.Add("OverlayVolumeModifier", &AudioManagerSettings::OverlayVolumeModifier);
    fields.Add("MusicVolume", &AudioManagerSettings::MusicVolume);
    fields.Add("SoundEffectsVolume", &AudioManagerSettings::SoundEffectsVolume);
    fields.Add("PanDistance", &AudioManagerSettings::PanDistance);
}

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Add("AudioItems", &AudioManager::AudioItems);
    fields.Add("Settings", &AudioManager::Settings);
}

AudioManager& AudioManager::Instance() {
    auto& instance = Lasting<State>().instance;
    if (!instance) {
        instance = DataAssetHelper::CreateOrLoadInstance<AudioManager>();
        // This is a live value of the overlay ramp that sits among the described settings, so a
        // freshly loaded asset has to start unducked.
        instance->Settings.OverlayVolumeModifier = 1;
    }
    return *instance;
}

void AudioManager::SetInstanceFromBundle(std::shared_ptr<AudioManager> am) {
    Lasting<State>().instance = std::move(am);
}

int AudioManager::Counter() {
    // Returns the value before the increment, so the first call gives 0.
    return Lasting<State>().counter++;
}

void AudioManager::ClearCaches() {
    ResetAudioSources();
    Lasting<State>()._dictItems.clear();
}

void AudioManager::Hello(std::string_view msg) {
    // State is read directly, because Instance() would load the asset and the answer would then be
    // true each time.
    ZephLogger::LogFormat("Instance? : {0} msg: {1}", static_cast<bool>(Lasting<State>().instance), msg);
    PlaySound(msg);
}

// The table is built from AudioItems whenever it is found empty. Once it is filled, items added or
// renamed later are not found under their new names until ClearCaches.
std::shared_ptr<AudioItem> AudioManager::FindItem(std::string_view name) {
    auto& dictItems = Lasting<State>()._dictItems;
    if (dictItems.empty()) {
        for (const auto& item : Instance().AudioItems) {
            // An existing entry is left alone: of two items with one name, the first in the list
            // is found and the second is only logged.
            if (item && !dictItems.emplace(item->Name, item).second) {
                ZephLogger::LogError("Two audio items are named " + item->Name);
            }
        }
    }
    const auto found = dictItems.find(name);
    return found == dictItems.end() ? nullptr : found->second;
}

bool AudioManager::GetAudioItemIs3D(std::string_view name) {
    const auto item = FindItem(name);
    return item && item->Is3D;
}

float AudioManager::GetAudioItemLength(std::string_view name) {
    const auto item = FindItem(name);
    return item ? item->AudioClips[0]->Length() : -1;
}

void AudioManager::Preload(std::string_view name) {
    Instance().PreLoad(RequireItem(name));
}

void AudioManager::Preload(std::string_view name, int index) {
    Instance().PreLoad(RequireItem(name), index);
}

void AudioManager::PreLoad(const AudioItem& audioItem) const {
    for (int index = 0; index < audioItem.AudioClips.Length(); ++index) {
        PreLoad(audioItem, index);
    }
}

void AudioManager::PreLoad(const AudioItem& audioItem, int /*index*/) const {
    audioItem.Preload();
}

void AudioManager::PreloadAllSFX() {
    Log::Info("AudioManager.PreloadAllSFX");
    for (const auto& item : Instance().AudioItems) {
        if (item && item->Type == AudioItem::SoundType::SoundEffect) Preload(item->Name);
    }
}

std::vector<AudioPlayerRef>& AudioManager::Pool() {
    auto& pool = Lasting<State>().audioSources;
    if (!pool) {
        pool.emplace(POOL_COUNT);
        std::ranges::generate(*pool, [] { return &NewPlayer(); });
    }
    return *pool;
}

void AudioManager::ResetAudioSources() {
    // An engaged but empty vector keeps Pool from making its 20 players again. TakePlayer then
    // adds players one at a time as plays need them.
    Lasting<State>().audioSources.emplace();
}

void AudioManager::ReservePlayers(int count) {
    for (AudioPlayerRef& player : Pool()) {
        // Dead players are replaced before the count below, since a dead one answers isPlaying
        // with false and would pass for idle.
        if (!player->HasSource()) player = NewPlayer();
    }
    // A paused player counts as playing. With 20 players, 18 of them playing, and a count of 5,
    // idle starts at 2 and three players are added, which makes 23.
    auto idle = std::ranges::count_if(Pool(), [](const AudioPlayerRef& player) { return !player->isPlaying(); });
    for (; idle < count; ++idle) {
        Pool().emplace_back(NewPlayer());
    }
}

const AudioSourceComp& AudioManager::AudioSourceTemplate() {
    Ref<AudioSourceComp>& player = Lasting<State>().audioSourceCompTemplate;
    if (!player) {
        SceneObject& object = SceneObject::Create("AudioSourceComp");
        player = object.AddComponent<AudioSourceComp>();
        // The source has to be set first, as SetPlayOnAwake writes to it and does nothing without
        // one.
        player->SetSource(object.AddComponent<AudioSource>());
        player->SetPlayOnAwake(false);
    }
    return *player;
}

AudioSourceComp& AudioManager::NewPlayer() {
    return Instantiate(AudioSourceTemplate());
}

// Takes the first slot that is dead or idle and grows the pool only when there is none. A reused
// player is the same object that an earlier caller may still refer to, so that old reference then
// steers the new sound.
AudioSourceComp& AudioManager::TakePlayer() {
    for (AudioPlayerRef& player : Pool()) {
        if (!player->HasSource()) {
            player = NewPlayer();
            return *player.Get();
        }
        // While recording, idle players are passed over, so that no play reuses the player of
        // another.
        if (!Statics().recording && !player->isPlaying()) return *player.Get();
    }
    AudioSourceComp& player = NewPlayer();
    Pool().emplace_back(player);
    return player;
}

// Erasing moves later players to lower indices, unlike ReservePlayers, which fills the gaps in
// place.
void AudioManager::RemoveAllMissingSources() {
    std::erase_if(Pool(), [](const AudioPlayerRef& player) { return !player->HasSource(); });
}

} // namespace Zeph
