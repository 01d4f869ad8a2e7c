#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Gives its rectangle the size that the text or the layout group beside it prefers.
class ContentSizeFitter final : public UIBehaviour, public ILayoutController {
public:
    static constexpr std::string_view TypeName = "ContentSizeFitter";
    static void Describe(Fields<ContentSizeFitter>& fields) {
        fields.Add("width", &ContentSizeFitter::FitsWidth);
        fields.Add("height", &ContentSizeFitter::FitsHeight);
    }

    void FitSelf(int axis) override {
        RectTransform& rect = GetRectTransform();
        if (axis == 0 ? FitsWidth : FitsHeight) rect.SetSize(axis, Layout::PreferredSize(rect, axis));
    }

    bool FitsWidth = false;
    bool FitsHeight = false;
};

} // namespace Engine
