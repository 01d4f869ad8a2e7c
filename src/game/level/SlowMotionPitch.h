#pragma once

namespace Sylva {

enum class PitchedSounds { Effects, All };

/// Lowers the pitch of the pooled sound players with the time scale, as far as it still sounds good.
void MatchPitchToTimeScale(PitchedSounds which);

} // namespace Sylva
