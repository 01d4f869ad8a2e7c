#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

/// Keeps the canvas beside it scaled to the screen, frame by frame.
class CanvasScaler final : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "CanvasScaler";
    static void Describe(Fields<CanvasScaler>& fields);

    /// The scale at which the reference fills the screen's width (match 0), its height (1), or a geometric mean.
    static float ScaleFor(Vector2 reference, float match);

    Vector2 ReferenceResolution{1366, 768};
    float MatchWidthOrHeight = 1;

private:
    void OnEnable() override { Update(); }
    void Update() override;
};

} // namespace Engine
