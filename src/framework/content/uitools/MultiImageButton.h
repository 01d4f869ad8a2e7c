#pragma once

#include "engine/ui/Button.h"
#include "framework/Zeph.h"

namespace Zeph {

/// A button that tints its target graphic and every graphic inside it.
class MultiImageButton final : public Button {
public:
    static constexpr std::string_view TypeName = "MultiImageButton";

    /// Found once; inactive ones count.
    const std::vector<Ref<Graphic>>& Graphics();

private:
    /// Throws for any transition but the colour tint.
    void DoStateTransition(SelectionState state, bool instant) override;
    void ColorTween(Color targetColor, bool instant);

    std::vector<Ref<Graphic>> m_graphics;
};

} // namespace Zeph
