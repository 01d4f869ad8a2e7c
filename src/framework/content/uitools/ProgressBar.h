#pragma once

#include "engine/ui/UIBehaviour.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Places its element at a share of its parent's width.
class ProgressBar final : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "ProgressBar";

    float Percentage() const { return percentage; }
    void SetPercentage(float value) {
        percentage = value;
        RectTransform& rect = GetRectTransform();
        rect.SetAnchors({value, rect.AnchorMin().y}, {value, rect.AnchorMax().y});
    }

private:
    float percentage = 0;
};

} // namespace Zeph
