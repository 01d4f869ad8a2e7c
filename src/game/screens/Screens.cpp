/*
 * Gives the screens a shared canvas to be created on, and the popups a common way to appear.
 */
#include "game/screens/Screens.h"

#include "engine/scene/Templates.h"
#include "framework/content/uitools/OverlayCanvas.h"
#include "game/screens/SylvaHelperMethods.h"
#include "game/tables/AudioManagerGenerated.h"
#include "game/tables/CanvasUtility.h"

namespace Sylva::Screens {
namespace {

constexpr int SortingOrder = 1000;
constexpr float PopupDimAlpha = 0.7f;
constexpr float PopupDimSeconds = 1;

} // namespace

Canvas& SharedCanvas() {
    return OverlayCanvas::Get(SortingOrder, false, true, CanvasUtility::Width(), CanvasUtility::Height());
}

SceneObject& Create(std::string_view path) {
    return Instantiate(Templates::Get(path), &SharedCanvas().GetTransform());
}

void PopUp(SceneObject& popup, Graphic& dim) {
    popup.GetTransform().SetAsLastSibling();
    popup.SetActive(true);
    // The dimming starts from 0 at each showing, so a reused popup darkens its background again,
    // up to 0.7 within a second.
    SylvaHelperMethods::FadeToValue(dim, PopupDimSeconds, 0, PopupDimAlpha);
}

void MoveToBottomCorner(SceneObject& element, bool right) {
    RectTransform& rect = RectTransform::Of(element);
    // Read before the anchors change, because the position is relative to them.
    const Vector2 inset = rect.AnchoredPosition();
    rect.SetAnchors({right ? 1 : 0, 0});
    // An inset of x -120 becomes 120 on the left and stays -120 on the right.
    rect.SetAnchoredPosition({right ? -std::abs(inset.x) : std::abs(inset.x), inset.y});
}

void PlayButtonSound() {
    AudioManagerGenerated::Assets_Resources_SFX_button_hit_wav.Play();
}

} // namespace Sylva::Screens
