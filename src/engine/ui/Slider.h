#pragma once

#include "engine/base/Event.h"
#include "engine/scene/MethodCall.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// Picks a number by dragging from left to right. The fill and the handle are anchored along their parents' widths.
class Slider final : public Selectable, public IDragHandler {
public:
    static constexpr std::string_view TypeName = "Slider";
    static void Describe(Fields<Slider>& fields);

    float Value() const { return value; }
    /// Keeps it within the range, and tells the handlers if it has changed.
    void SetValue(float newValue);

    void OnPointerDown(PointerEventData& pointer) override;
    void OnInitializePotentialDrag(PointerEventData& pointer) override { pointer.UsesDragThreshold = false; }
    void OnDrag(PointerEventData& pointer) override;

    float MinValue = 0;
    float MaxValue = 1;
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    /// The handler that its template binds. It takes the value.
    MethodCall OnValueChanged;
    Event<float> ValueChanged;

private:
    void OnEnable() override;

    void ShowValue();

    float value = 0;
};

} // namespace Engine
