/*
 * Sets the pitch once per call, so it has to be called again whenever the time scale changes.
 */
#include "game/level/SlowMotionPitch.h"

#include "engine/base/Time.h"
#include "framework/content/audio/AudioManager.h"
#include "game/Sylva.h"

namespace Sylva {

void MatchPitchToTimeScale(PitchedSounds which) {
    constexpr float LowestPitch = 0.75f;
    // A time scale of 0.5 gives 0.75, 0.9 stays 0.9, and 2 gives 1.
    const float pitch = std::clamp(Time::TimeScale(), LowestPitch, 1.0f);
    for (const AudioPlayerRef& player : AudioManager::AudioSources()) {
        if (which == PitchedSounds::All || player->item->Type == AudioItem::SoundType::SoundEffect) {
            player->SetPitch(pitch);
        }
    }
}

} // namespace Sylva
