/*
 * Sets a rectangle's width and height from the layout's minimum or preferred size, one axis at a
 * time. Changed settings reach it through `SetDirty`, which rebuilds the layout at once.
 */
#include "framework/content/uitools/ContentSizeFitterMax.h"

namespace Zeph {

void ContentSizeFitterMax::Describe(Fields<ContentSizeFitterMax>& fields) {
    fields.Add("TryQuad", &ContentSizeFitterMax::TryQuad);
    fields.Add("horizontalFit", &ContentSizeFitterMax::m_HorizontalFit);
    fields.Add("verticalFit", &ContentSizeFitterMax::m_VerticalFit);
    fields.Add("maxWidth", &ContentSizeFitterMax::m_maxWidth);
    fields.Add("maxHeight", &ContentSizeFitterMax::m_maxHeight);
}

void ContentSizeFitterMax::HandleSelfFittingAlongAxis(int axis) {
    RectTransform& rect = GetRectTransform();
    const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    float size = mode == FitMode::MinSize ? Layout::MinSize(rect, axis) : Layout::PreferredSize(rect, axis);
    // With a maximum of 300, a preferred 420 becomes 300 and 200 stays 200. A maximum of 0 gives
    // size 0, not an unlimited one.
    if (mode == FitMode::PreferredSize) size = std::min<float>(size, axis == 0 ? m_maxWidth : m_maxHeight);
    rect.SetSize(axis, size);
}

void ContentSizeFitterMax::SetDirty() {
    if (IsActiveAndEnabled()) Layout::Rebuild(GetSceneObject());
}

Routine ContentSizeFitterMax::RecalculateInNextFrame() {
    // Lets the changes of this frame come in before the layout is measured.
    co_await NextFrame();
    Layout::Rebuild(GetSceneObject());
}

} // namespace Zeph
