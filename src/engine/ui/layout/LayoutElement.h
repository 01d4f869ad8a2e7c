#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

/// States the size that its object asks of a layout. A negative number leaves that measure as it was.
class LayoutElement final : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "LayoutElement";
    static void Describe(Fields<LayoutElement>& fields) {
        fields.Add("minSize", &LayoutElement::MinSize);
        fields.Add("preferredSize", &LayoutElement::PreferredSize);
        fields.Add("ignoreLayout", &LayoutElement::IgnoreLayout);
    }

    Vector2 MinSize{-1, -1};
    Vector2 PreferredSize{-1, -1};
    /// Keeps the parent's layout group from placing it.
    bool IgnoreLayout = false;
};

} // namespace Engine
