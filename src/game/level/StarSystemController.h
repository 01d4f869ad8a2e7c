#pragma once

#include "game/events/Listeners.h"

namespace Sylva {

/// Counts the refills of one run through a level and turns them into stars.
class StarSystemController final : public IGameRestartListener {
public:
    static constexpr int MostStars = 3;

    void Init(int chpCount);
    void Release();
    /// Each refill costs a star, but one always remains. Stores the result; only the first call counts.
    void CalculateStars();

    /// Starting over forgives the refills.
    void OnGameRestarted(bool /*needKill*/) override { RefillCount = 0; }

    int RefillCount = 0;
    int CheckpointCount = 0;
    int starCount = MostStars;

private:
    bool alreadyCalculated = false;
};

} // namespace Sylva
