/*
 * Opens an OpenAL device with a context and owns them together with a fixed set of voices. Both
 * ways of opening go through `Adopt`, which makes the context current before the `AudioDevice` and
 * its voices are built. After that `Update` has to be called regularly, since it is what feeds the
 * voices and frees them.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cstdlib>

#include <dlfcn.h>

namespace Engine {

struct AudioDevice::Handles {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;

    // The context is made no longer current before it is destroyed, and is destroyed before its
    // device is closed. Either may be null when opening failed halfway.
    ~Handles() {
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Device) alcCloseDevice(Device);
    }
};

namespace {

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Takes over the device even when it fails: on an early return `handles` closes what has been
// opened so far.
std::unique_ptr<AudioDevice> Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto handles = std::make_unique<AudioDevice::Handles>();
    handles->Device = device;
    handles->Context = alcCreateContext(device, attributes);
    if (!handles->Context || !alcMakeContextCurrent(handles->Context)) return nullptr;
    return std::make_unique<AudioDevice>(std::move(handles));
}

} // namespace

void AudioDevice::HushLibraries() {
    // Whoever sets this is looking for a fault, and wants to hear them.
    constexpr const char* LogLevel = "ALSOFT_LOGLEVEL";
    // With the variable set, ALSA's own messages are left alone too.
    if (std::getenv(LogLevel)) return;
    setenv(LogLevel, "0", /*overwrite*/ 0);

    // OpenAL loads ALSA at run time, if the system has it, and so do we.
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    // The library is not closed again, so the handler stays in place in the copy that OpenAL
    // shares.
    void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* const setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreComplaint);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // Headphone filters would colour sounds that are only panned. No sound goes through effects, and every voice
    // would keep buffers for them.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return Adopt(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    // Pairs of a name and a value, ended by a zero. Stereo floats are what `Render` expects to be
    // given.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// The context must already be current, because the voices are built right after `handles` and
// create their OpenAL sources in it. They are destroyed in the reverse order, while the context
// still exists.
AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

AudioDevice::~AudioDevice() = default;

Voice* AudioDevice::FindFreeVoice() {
    const auto found = std::ranges::find_if(voices, &Voice::IsFree);
    return found == voices.end() ? nullptr : &*found;
}

void AudioDevice::Update(float elapsed) {
    for (Voice& voice : voices) {
        voice.Update(elapsed);
    }
}

void AudioDevice::SetSuspended(bool suspended) {
    if (suspended) {
        alcDevicePauseSOFT(handles->Device);
    } else {
        alcDeviceResumeSOFT(handles->Device);
    }
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts in frames, and a stereo frame is two floats: a span of 1024 floats asks for
    // 512 frames.
    alcRenderSamplesSOFT(handles->Device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace Engine
