#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

/// Keeps the sources that play, and shares the device's voices out among them.
class Mixer {
public:
    /// The device's other voices are left for sounds that fade or ring out.
    static constexpr int MostHeardAtOnce = 32;

    Mixer();

    void Add(AudioSource& source);
    void Update(float elapsed);
    void CloseDevice();

    /// Null while there is none.
    std::unique_ptr<AudioDevice> Device;

private:
    /// The most important first. One that has stopped stays until the next update.
    std::vector<Ref<AudioSource>> sources;
};

} // namespace Engine
