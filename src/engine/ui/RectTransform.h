#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Gives its object a rectangle that is anchored to the rectangle of its parent. Under an overlay canvas the world is
/// the screen, in pixels from the bottom left.
///
/// In a template the object's "position" is the anchored position. "anchor" is a point of the parent in shares of its
/// size, "stretch" the share of the parent that the anchors span about that point, and "size" is added to that span:
/// `{"anchor": [1, 1], "size": [64, 64]}`, `{"stretch": [1, 1]}`, `{"anchor": [0.5, 0], "stretch": [1, 0]}`.
class RectTransform final : public Component {
public:
    static constexpr std::string_view TypeName = "RectTransform";
    static void Describe(Fields<RectTransform>& fields);

    /// The object's own, added if it has none.
    static RectTransform& Of(SceneObject& object);

    Vector2 AnchorMin() const { return anchor - stretch / 2.0f; }
    Vector2 AnchorMax() const { return anchor + stretch / 2.0f; }
    /// The anchored position and the size delta stay as they are.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchors(Vector2 point) { SetAnchors(point, point); }

    /// The point of the rectangle that lies at the object's position, in shares of its size.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);

    /// From the anchors to the pivot. It is another view of the local position: writing either changes both.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// How much larger the rectangle is than the span of its anchors.
    void SetSizeDelta(Vector2 value);
    Vector2 Size() const;
    /// Gives the rectangle this width (axis 0) or height (axis 1), whatever its anchors.
    void SetSize(int axis, float size);

    /// In the object's own space.
    Rect LocalRect() const;
    /// The upright box round it, in the world.
    Rect WorldRect() const;
    bool Contains(Vector2 worldPoint) const;

    /// Moves the object along with its anchors, after its parent has changed size or been replaced.
    void FollowAnchors();

private:
    void Awake() override { Reshape(); }
    void OnParentChanged() override { FollowAnchors(); }

    Rect ParentRect() const;
    /// Has this rectangle and all below it follow their anchors.
    void Reshape();

    Vector2 anchor{0.5f, 0.5f};
    Vector2 stretch{0, 0};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{0, 0};
    /// Where the anchors were in the parent's space when the object last followed them.
    Vector2 anchorPoint{0, 0};
};

} // namespace Engine
