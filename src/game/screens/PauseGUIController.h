#pragma once

#include "game/screens/FadeableGUIBase.h"

namespace Sylva {

/// Freezes a level, and offers to resume it, restart it or leave it.
class PauseGUIController final : public FadeableGUIBase<PauseGUIController> {
public:
    static constexpr std::string_view TypeName = "PauseGUIController";
    static void Describe(Fields<PauseGUIController>& fields);

    void OnHideButton();
    void OnSettingsButton();
    void OnRestartButton();
    void OnMainMenuButton();

private:
    void OnBeforeShow() override;
    void OnHideFinishVirtual() override;
};

} // namespace Sylva
