/*
 * Connects the program's sound output to the shared mixer, which owns the current device. Speakers
 * open on another thread and are picked up by a later frame update, whereas the loopback device is
 * there at once and is drained by explicit rendering. Opening either one first shuts down what was
 * there.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentTypes.h"

#include <future>

namespace Engine::Audio {
namespace {

struct State {
    /// A sound server can take seconds to answer, so it is asked on a thread of its own.
    std::future<std::unique_ptr<AudioDevice>> opening;
    bool isSuspended = false;
};

void TakeOpenedSpeakers() {
    auto& opening = Lasting<State>().opening;
    if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Taking the result leaves the future invalid, so later frames return early above.
    Lasting<Mixer>().Device = opening.get();
    if (!Lasting<Mixer>().Device) Log::Info("There is no sound device, so the game plays in silence.");
}

} // namespace

void OpenSpeakers() {
    Shutdown();
    AudioDevice::HushLibraries();
    Lasting<State>().opening = std::async(std::launch::async, AudioDevice::OpenSpeakers);
}

void OpenLoopback() {
    Shutdown();
    Lasting<Mixer>().Device = AudioDevice::OpenLoopback(LoopbackSampleRate);
    if (!Lasting<Mixer>().Device) throw std::runtime_error("The loopback sound device could not be opened.");
}

void Render(std::span<float> samples) {
    if (!Lasting<Mixer>().Device) throw std::logic_error("No loopback sound device is open.");
    Lasting<Mixer>().Device->Render(samples);
}

void Update() {
    // Returning before the pickup means that a device which finishes opening during suspension is
    // taken over only once the program resumes.
    if (Lasting<State>().isSuspended) return;
    TakeOpenedSpeakers();
    Lasting<Mixer>().Update(Time::UnscaledDeltaTime());
}

void SetSuspended(bool suspended) {
    Lasting<State>().isSuspended = suspended;
    if (Lasting<Mixer>().Device) Lasting<Mixer>().Device->SetSuspended(suspended);
}

void Shutdown() {
    // Waits for an opening still under way and drops its device, so that none can turn up after
    // the shutdown.
    if (auto& opening = Lasting<State>().opening; opening.valid()) opening.get();
    Lasting<Mixer>().CloseDevice();
}

} // namespace Engine::Audio

namespace Engine {

void RegisterAudioComponents() {
    ComponentTypes::Register<AudioListener, AudioSource>();
}

} // namespace Engine
