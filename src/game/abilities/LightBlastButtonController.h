#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/events/Listeners.h"

namespace Sylva {

class DestroyableDarkness;

/// The HUD's bow: lights up while destroyable darkness is ahead, and spends light on a shot at it.
class LightBlastButtonController final : public CallbackBehaviour<BaseBehaviour>, public ITotalLightChangedListener {
public:
    static constexpr std::string_view TypeName = "LightBlastButtonController";
    static void Describe(Fields<LightBlastButtonController>& fields);

    /// Shows the button when the save record has the ability, and hides it otherwise.
    void Init();
    void OnClick();
    void OnTotalLightChanged(int) override { UpdateCostUI(); }

    /// The button that is hidden and waits for the ability, if there is one.
    static inline Ref<LightBlastButtonController> Instance;

private:
    enum { MID_CHECK_DARKNESSES };

    void ZephAwake() override { Init(); }
    void OnEnable() override;
    void OnDestroyPartial() override;
    void OnCallback(int, float) override { CheckDarknesses(); }

    void CheckDarknesses();
    void UpdateCostUI();
    bool CanAfford() const;
    bool TryShoot();

    Token CheckDarknessesToken{this};

    Ref<Button> button;
    Ref<Text> costText;
    Ref<Image> ButtonColor;
    Ref<RectTransform> ButtonContent;
    Color ActiveColor = Color::White();
    Color InactiveColor = Color::White();
    /// 0 while nothing is there to shoot at.
    int currentDestructionCost = -1;
};

} // namespace Sylva
