/*
 * Swings the local scale between two sizes that are worked out anew on each enabling, so a change
 * of `Amp` while it runs shows only after the next one.
 */
#include "framework/content/uitools/UIPulsing.h"

#include "engine/base/Time.h"
#include "framework/utilities/scene/UIExtension.h"

namespace Zeph {

void UIPulsing::Describe(Fields<UIPulsing>& fields) {
    fields.Add("Amp", &UIPulsing::Amp);
    fields.Add("Speed", &UIPulsing::Speed);
    fields.Add("Unscaled", &UIPulsing::Unscaled);
    fields.Add("CanCanvasOverride", &UIPulsing::CanCanvasOverride);
}

void UIPulsing::OnEnable() {
    FromSize = OriginalSize * (1 - Amp);
    ToSize = OriginalSize * (1 + Amp);
    Update();
}

void UIPulsing::Update() {
    const float time = Unscaled ? Time::UnscaledTime() : Time::GameTime();
    // With a width of 1 and an `Amp` of 0.05 this runs from 0.95 to 1.05.
    size.x = size.y = Lerp(FromSize.x, ToSize.x, std::abs(std::sin(Speed * time)));
    GetTransform().SetLocalScale(size);
}

void UIPulsing::OnCanvasGroupChanged() {
    if (CanCanvasOverride) SetEnabled(UIExtension::IsCanvasGroupInteractable(GetTransform()));
}

} // namespace Zeph
