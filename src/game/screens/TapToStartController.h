#pragma once

#include "game/screens/FadeableGUIBase.h"

namespace Sylva {

/// Holds the game, at the start of a level and after a refill by video, until the player taps.
class TapToStartController final : public FadeableGUIBase<TapToStartController> {
public:
    static constexpr std::string_view TypeName = "TapToStartController";
    static void Describe(Fields<TapToStartController>& fields);

    void StartGame() { HideGUI(); }

private:
    void OnBeforeShow() override;
};

} // namespace Sylva
