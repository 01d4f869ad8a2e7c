#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Makes the graphic beside it something that pointers can hit. No other graphic is ever tested.
class UIRaycastReceiver final : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "UIRaycastReceiver";

    /// The nearest enabled canvas, or null.
    Canvas* canvas() const { return m_Canvas ? m_Canvas.Get() : Canvas::Above(GetTransform()); }
    /// -1 when its graphic is not drawn.
    int Depth() const { return Target ? Target->Depth() : -1; }

    Ref<Graphic> Target;

private:
    void Awake() override { Target = GetComponent<Graphic>(); }
    void OnEnable() override { CacheCanvas(); }
    void OnDisable() override { RegisterWith(nullptr); }
    void OnCanvasHierarchyChanged() override;

    void CacheCanvas() { RegisterWith(Canvas::Above(GetTransform())); }
    void RegisterWith(Canvas* newCanvas);

    /// The canvas that it is registered for.
    Ref<Canvas> m_Canvas;
};

} // namespace Zeph
