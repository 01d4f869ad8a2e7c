#pragma once

#include "game/screens/FadeableGUIBase.h"

namespace Sylva {

/// The back button's question: leave the game?
class AndroidBackGUI final : public FadeableGUIBase<AndroidBackGUI> {
public:
    static constexpr std::string_view TypeName = "AndroidBackGUI";
    static void Describe(Fields<AndroidBackGUI>& fields);

    void OnYesButton();
    void OnCancelButton() { HideGUI(); }

private:
    void OnBeforeShow() override;
};

} // namespace Sylva
