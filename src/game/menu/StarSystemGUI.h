#pragma once

#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/menu/StarTextController.h"

namespace Sylva {

/// The main menu's total of stars, and the labels that the player can switch on over the open gates.
class StarSystemGUI final : public CallbackBehaviour<BaseBehaviour> {
public:
    static constexpr std::string_view TypeName = "StarSystemGUI";
    static void Describe(Fields<StarSystemGUI>& fields);

    static void ShowGUI();

    void ToggleVisibility();
    /// Makes a hidden label for each open level.
    void SetRewardTexts();

    void OnCallback(int methodID, float time) override;

    Ref<Text> StarAllText;
    Ref<Image> StarAllImage;

private:
    enum { MID_CBUPDATE };

    void CBUpdate();

    static inline Ref<StarSystemGUI> currentGUI;

    /// The label of level n is number n - 1.
    std::vector<Ref<StarTextController>> StarTexts;
    std::vector<Ref<Transform>> gates;
    bool isInfoVisible = false;
    Token CBUpdateToken{this};
};

} // namespace Sylva
