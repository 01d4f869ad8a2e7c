#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Places and sizes its active children.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// Left, bottom, right, top.
    Vector4 Padding{0, 0, 0, 0};
    float Spacing = 0;
    Alignment Align = Alignment::Center;

protected:
    /// The children that take part; valid until the next call.
    std::span<RectTransform* const> Members();
    float PaddingAlong(int axis) const { return Padding[axis] + Padding[axis + 2]; }
    /// The length inside the padding.
    float Room(int axis) const;
    /// How far from the left or the top content of this length begins, inside the padding.
    float AlignedStart(int axis, float length) const;
    /// The start counts from the left or the top, inside the padding.
    void Place(RectTransform& child, int axis, float start, float length) const;

private:
    std::vector<RectTransform*> members;
};

/// Lines its children up at their preferred sizes. Where room is short, they give way down to their minimum sizes.
class LinearLayoutGroup : public LayoutGroup {
public:
    float MinSize(int axis) override { return Total(axis, &Layout::MinSize); }
    float PreferredSize(int axis) override { return Total(axis, &Layout::PreferredSize); }
    void ArrangeChildren(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

private:
    float Total(int axis, float (*measure)(const RectTransform&, int));

    int mainAxis;
};

/// From left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    static constexpr std::string_view TypeName = "HorizontalLayoutGroup";
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    static constexpr std::string_view TypeName = "VerticalLayoutGroup";
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Fills rows of equal cells, from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    static constexpr std::string_view TypeName = "GridLayoutGroup";
    static void Describe(Fields<GridLayoutGroup>& fields);

    float PreferredSize(int axis) override;
    void ArrangeChildren(int axis) override;

    Vector2 CellSize{100, 100};
    int Columns = 3;

private:
    int ColumnCount() const { return std::max(Columns, 1); }
};

} // namespace Engine
