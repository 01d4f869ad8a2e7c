/*
 * Maps a horizontal position on a track to a number in a range, and shows it through the anchors
 * of the fill and the handle. Presses and drags both reach SetValue by way of OnDrag. SetValue
 * notifies the handlers, whereas ShowValue only moves the rectangles.
 */
#include "engine/ui/Slider.h"

#include "engine/base/Format.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("minValue", &Slider::MinValue);
    fields.Add("maxValue", &Slider::MaxValue);
    fields.Add("value", &Slider::value).OnChange(&Slider::ShowValue);
    fields.Add("fill", &Slider::FillRect);
    fields.Add("handle", &Slider::HandleRect);
    fields.Add("onValueChanged", &Slider::OnValueChanged);
}

void Slider::SetValue(float newValue) {
    // With a reversed range MinValue wins, where std::clamp would be undefined.
    newValue = std::max(MinValue, std::min(newValue, MaxValue));
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    OnValueChanged(ToText(value));
    ValueChanged(value);
}

void Slider::OnPointerDown(PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    // Treats the press as a first drag, so the value jumps to the pointer at once.
    OnDrag(pointer);
}

void Slider::OnDrag(PointerEventData& pointer) {
    if (!IsInteractable()) return;
    const Transform& track = HandleRect ? *HandleRect->GetTransform().Parent() : GetTransform();
    const Rect area = RectTransform::Of(track.GetSceneObject()).LocalRect();
    const float x = track.InverseTransformPoint({pointer.Position, 0}).x;
    // On a track from -100 to 100, a pointer at 50 is a share of 0.75, or 7.5 in a range from 0 to
    // 10.
    SetValue(Lerp(MinValue, MaxValue, InverseLerp(area.x, area.Max().x, x)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    const float share = InverseLerp(MinValue, MaxValue, value);
    if (FillRect) FillRect->SetAnchors({0, FillRect->AnchorMin().y}, {share, FillRect->AnchorMax().y});
    if (HandleRect) HandleRect->SetAnchors({share, HandleRect->AnchorMin().y}, {share, HandleRect->AnchorMax().y});
}

} // namespace Engine
