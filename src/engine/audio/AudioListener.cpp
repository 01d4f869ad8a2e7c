/*
 * Lists the enabled listeners in the order in which they were enabled, so that disabling the
 * current one hands its role back to the one before it.
 */
#include "engine/audio/AudioListener.h"

namespace Engine {
namespace {

struct EnabledListeners : std::vector<AudioListener*> {};

} // namespace

AudioListener* AudioListener::Current() {
    const auto& listeners = Lasting<EnabledListeners>();
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    Lasting<EnabledListeners>().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Lasting<EnabledListeners>(), this);
}

} // namespace Engine
