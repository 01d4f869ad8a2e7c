/*
 * Arranges the children of a rectangle in a line or a grid, one axis per call. `Members` picks the
 * children that take part, the size methods add up what they need, `AlignedStart` turns the room
 * left over into a first offset, and `Place` sets each child's size and position. Offsets run from
 * the left or the top edge, inside the padding.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::Padding);
    fields.Add("spacing", &LayoutGroup::Spacing);
    fields.Add("align", &LayoutGroup::Align);
}

// The span looks into `members`, which the next call clears and refills. Work out sizes that call
// this again before looping over the result, as both `ArrangeChildren` methods do.
std::span<RectTransform* const> LayoutGroup::Members() {
    members.clear();
    for (const auto& child : GetSceneObject().Children()) {
        const LayoutElement* const element = child->GetComponent<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->IgnoreLayout)) members.push_back(&RectTransform::Of(*child));
    }
    return members;
}

float LayoutGroup::Room(int axis) const {
    return GetRectTransform().Size()[axis] - PaddingAlong(axis);
}

// With a room of 100, a length of 40 and a share of 0.5, the start is 30. Content longer than the
// room gives a negative start and so spills over on both sides. The vertical share is turned round
// because offsets there run down from the top.
float LayoutGroup::AlignedStart(int axis, float length) const {
    const Vector2 shares = SharesOf(Align);
    return (Room(axis) - length) * (axis == 0 ? shares.x : 1 - shares.y);
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float length) const {
    child.SetSize(axis, length);
    child.FollowAnchors();

    const Rect area = GetRectTransform().LocalRect();
    // Finds the child's lower edge, then adds the pivot's share of the length. With the top at 50,
    // a padding of 5, a start of 10 and a length of 20, the edge is at 15, and a pivot of 0.5 puts
    // the position at 25.
    const float low = axis == 0 ? area.x + Padding.x + start : area.Max().y - Padding.w - start - length;
    Vector3 position = child.GetTransform().LocalPosition();
    position[axis] = low + length * child.Pivot()[axis];
    child.GetTransform().SetLocalPosition(position);
}

float LinearLayoutGroup::Total(int axis, float (*measure)(const RectTransform&, int)) {
    float total = 0;
    float gap = 0;
    for (const RectTransform* const member : Members()) {
        const float length = measure(*member, axis);
        // Along the main axis the exchange yields no gap for the first member and `Spacing` for
        // those after it: lengths 10 and 20 with a spacing of 5 make 35. Across it, the longest
        // member decides.
        total = axis == mainAxis ? total + std::exchange(gap, Spacing) + length : std::max(total, length);
    }
    return total + PaddingAlong(axis);
}

void LinearLayoutGroup::ArrangeChildren(int axis) {
    if (axis != mainAxis) {
        for (RectTransform* const member : Members()) {
            // The minimum has the last word: a member that prefers 80 and needs 70 gets 70 in a
            // room of 60, and spills over.
            const float fitting = std::min(Layout::PreferredSize(*member, axis), Room(axis));
            const float length = std::max(fitting, Layout::MinSize(*member, axis));
            Place(*member, axis, AlignedStart(axis, length), length);
        }
        return;
    }

    const float least = MinSize(axis) - PaddingAlong(axis);
    const float most = PreferredSize(axis) - PaddingAlong(axis);
    // The share of the way from minimum to preferred size that all members get alike. With totals
    // of 100 and 200 and a room of 150 it is 0.5, so a member between 20 and 60 becomes 40 long.
    // Spare room beyond the preferred total stretches nobody.
    const float granted = most <= Room(axis) ? 1 : InverseLerp(least, most, Room(axis));
    float start = AlignedStart(axis, Lerp(least, most, granted));
    for (RectTransform* const member : Members()) {
        const float length = Lerp(Layout::MinSize(*member, axis), Layout::PreferredSize(*member, axis), granted);
        Place(*member, axis, start, length);
        start += length + Spacing;
    }
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("cellSize", &GridLayoutGroup::CellSize);
    fields.Add("columns", &GridLayoutGroup::Columns);
}

float GridLayoutGroup::PreferredSize(int axis) {
    const int count = static_cast<int>(Members().size());
    // Rows are rounded up: 7 members in 3 columns take (7 + 2) / 3 = 3 rows.
    const int cells = axis == 0 ? std::min(count, ColumnCount()) : (count + ColumnCount() - 1) / ColumnCount();
    // Counts a spacing for each cell and takes one back: 3 cells of 50 with a spacing of 10 make
    // 170. Without members this would be -10, hence the lower limit of 0.
    return std::max(cells * (CellSize[axis] + Spacing) - Spacing, 0.0f) + PaddingAlong(axis);
}

void GridLayoutGroup::ArrangeChildren(int axis) {
    const float start = AlignedStart(axis, PreferredSize(axis) - PaddingAlong(axis));
    int index = 0;
    for (RectTransform* const member : Members()) {
        // Fills row by row from the top: in 3 columns, index 5 lands in column 2 of row 1, both
        // counted from 0.
        const int cell = axis == 0 ? index % ColumnCount() : index / ColumnCount();
        Place(*member, axis, start + cell * (CellSize[axis] + Spacing), CellSize[axis]);
        ++index;
    }
}

} // namespace Engine
