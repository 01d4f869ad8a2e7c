#pragma once

#include "engine/base/Lasting.h"
#include "game/screens/FadeableGUIBase.h"

namespace Sylva {

class BuyPanelController;

/// The shop: six offers, each for a video. The game runs on behind it.
class BuyGUIController final : public FadeableGUIBase<BuyGUIController> {
public:
    static constexpr std::string_view TypeName = "BuyGUIController";
    static void Describe(Fields<BuyGUIController>& fields);

    /// Shows the scene's shop, which is built at the first call.
    static BuyGUIController& Open();

    void InitGUI();
    void ToggleButtons(bool val);

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        std::vector<Ref<BuyPanelController>> Panels;
    };
    static Static& Statics() { return Lasting<Static>(); }

    Ref<Transform> CloseButton;
    Ref<Transform> PanelBase;

private:
    void OnBeforeShow() override;
};

} // namespace Sylva
