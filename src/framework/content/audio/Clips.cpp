/*
 * Hands out the clips of a sound by index or at random, both through the same bounds check.
 */
#include "framework/content/audio/Clips.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Zeph {

void Clips::Describe(Fields<Clips>& fields) {
    fields.Add("_paths", &Clips::_paths);
    fields.Add("AudioClips", &Clips::AudioClips);
}

const Asset<AudioClip>& Clips::operator[](int index) const {
    static const Asset<AudioClip> none;
    return index >= 0 && index < Length() ? AudioClips[index] : none;
}

const Asset<AudioClip>& Clips::GetRandom() const {
    // With no clips, each index is out of range, so the shared empty asset comes back.
    return (*this)[Random::Range(0, Length())];
}

void Clips::Swap(int from, int to) {
    std::swap(AudioClips.at(from), AudioClips.at(to));
}

void Clips::Preload() const {
    Log::Info("Clips: Preload");
}

} // namespace Zeph
