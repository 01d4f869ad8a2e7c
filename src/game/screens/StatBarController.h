#pragma once

#include "engine/ui/RectTransform.h"
#include "game/screens/CounterTexts.h"

namespace Sylva {

/// The menu's light and life counters, with the shop button.
class StatBarGUIController final : public BaseBehaviour, public ITotalLifeChangedListener {
public:
    static constexpr std::string_view TypeName = "StatBarGUIController";
    static void Describe(Fields<StatBarGUIController>& fields);

    void ShowGUI();
    void HideGUI();
    void ShowBuyGUI();
    void OnLightBuyClick() {}

    void OnTotalLifeChanged(int amount) override;

    /// The light counter's place; optional.
    Ref<RectTransform> RectLight;
    Ref<LightTextController> lightTextController;
    Ref<SceneObject> ShopButton;

private:
    void OnEnable() override;
    void HandleDisable() override;
};

/// The scene's one stat bar, which is made on first need.
namespace StatBarController {

inline Ref<StatBarGUIController> statBarGUI;

void InitGUI();
/// Also brings it to the front.
void ShowGUI();
void HideGUI();
/// Opens the shop.
void ShowBuyGUI();
/// Only brings the bar to the front.
void SwitchToConverterFunctionality(bool converter);

} // namespace StatBarController
} // namespace Sylva
