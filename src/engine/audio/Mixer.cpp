/*
 * Keeps the playing sources sorted by priority and, in each update, moves them on and offers them
 * voices from the front of the list until enough are heard.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace Engine {

Mixer::Mixer() {
    sources.reserve(AudioDevice::VoiceCount);
}

void Mixer::Add(AudioSource& source) {
    // Sources that are gone must be dropped first, as `yields` looks into every one that is left.
    std::erase_if(sources, [&source](const Ref<AudioSource>& other) { return !other || other == &source; });
    const auto yields = [&source](const Ref<AudioSource>& other) { return other->Priority > source.Priority; };
    sources.insert(std::ranges::find_if(sources, yields), source);
}

void Mixer::Update(float elapsed) {
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    if (Device) Device->Update(elapsed);

    int heard = 0;
    for (const Ref<AudioSource>& source : sources) {
        source->Advance(elapsed);
        // Only a source that got a voice counts, so silent ones take no place from those after
        // them.
        if (source->Sound(heard < MostHeardAtOnce ? Device.get() : nullptr)) ++heard;
    }
}

void Mixer::CloseDevice() {
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->Sound(nullptr);
    }
    // Sources hold plain pointers to voices, so they give them back before the device goes.
    Device.reset();
}

} // namespace Engine
