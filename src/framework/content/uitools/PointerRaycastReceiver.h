#pragma once

#include "engine/ui/Graphic.h"
#include "framework/Zeph.h"
#include "framework/utilities/scene/UIExtension.h"

namespace Zeph {

/// An invisible graphic that catches pointers while its canvas groups are interactable.
class PointerRaycastReceiver final : public Graphic {
public:
    static constexpr std::string_view TypeName = "PointerRaycastReceiver";

    bool Raycast(Vector2) const override { return UIExtension::IsCanvasGroupInteractable(GetTransform()); }

private:
    void Draw(Overlay&, const Canvas&, Color) override {}
};

} // namespace Zeph
