#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Scales the canvas beside it once, when it is enabled, instead of every frame. Its setters do not recompute.
class OptimizedCanvasScaler final : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "OptimizedCanvasScaler";
    static void Describe(Fields<OptimizedCanvasScaler>& fields);

    /// The width's and the height's scale are blended as logarithms of this base.
    static constexpr float kLogBase = 2;

    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    /// Keeps both sides away from 0.
    void SetReferenceResolution(Vector2 value);

    /// Does nothing unless there is a root canvas beside it.
    void Handle();
    void HandleWorldCanvas();
    void HandleScaleWithScreenSize();
    void SetScaleFactor(float scaleFactor);
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    float referencePixelsPerUnit = 100;
    /// 0 matches the screen's width, 1 its height.
    float matchWidthOrHeight = 0;
    /// The scale factor of a world-space canvas.
    float dynamicPixelsPerUnit = 1;

private:
    void OnEnable() override;

    Vector2 m_ReferenceResolution{1366, 768};
    Ref<Canvas> m_Canvas;
    float m_PrevScaleFactor = 1;
    float m_PrevReferencePixelsPerUnit = 100;
};

} // namespace Zeph
