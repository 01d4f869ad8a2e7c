#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {

/// Lets a finger drag and fling a child that is larger than this rectangle, and springs it back from past its ends.
/// A `RectMask` beside it hides what sticks out.
class ScrollRect final : public UIBehaviour, public IDragHandler {
public:
    static constexpr std::string_view TypeName = "ScrollRect";
    static void Describe(Fields<ScrollRect>& fields);

    /// 0 shows the left end of the content, 1 the right. Setting it ends a fling.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float share) { SetNormalizedPosition(0, share); }

    void OnInitializePotentialDrag(PointerEventData&) override { velocity = {0, 0}; }
    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData&) override { isDragged = false; }

    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = false;

private:
    /// The content's positions at the normalised positions 0 and 1.
    struct Travel {
        float Start, End;

        float Clamp(float position) const { return std::clamp(position, End, Start); }
    };

    void OnDisable() override;
    void LateUpdate() override;

    bool Scrolls(int axis) const { return Content && (axis == 0 ? Horizontal : Vertical); }
    Travel TravelAlong(int axis) const;
    Vector2 ContentPosition() const { return Content->GetTransform().LocalPosition(); }
    void MoveContent(int axis, float position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float share);
    void Glide(int axis, float seconds);

    Vector2 velocity{0, 0};
    /// From the finger to the content, at the start of the drag.
    Vector2 grip{0, 0};
    Vector2 lastPosition{0, 0};
    bool isDragged = false;
};

} // namespace Engine
