#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/Layout.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Sizes its rectangle to its content, up to a limit.
class ContentSizeFitterMax final : public UIBehaviour, public ILayoutController {
public:
    static constexpr std::string_view TypeName = "ContentSizeFitterMax";
    static void Describe(Fields<ContentSizeFitterMax>& fields);

    enum class FitMode {
        Unconstrained, ///< The preferred size, however large.
        MinSize,
        PreferredSize, ///< The preferred size, up to the maximum.
    };

    friend constexpr auto EnumNames(FitMode) {
        return std::to_array<std::string_view>({"Unconstrained", "MinSize", "PreferredSize"});
    }

    FitMode horizontalFit() const { return m_HorizontalFit; }
    FitMode verticalFit() const { return m_VerticalFit; }
    int maxWidth() const { return m_maxWidth; }
    int maxHeight() const { return m_maxHeight; }
    void SetHorizontalFit(FitMode mode) { Change(m_HorizontalFit, mode); }
    void SetVerticalFit(FitMode mode) { Change(m_VerticalFit, mode); }
    void SetMaxWidth(int width) { Change(m_maxWidth, width); }
    void SetMaxHeight(int height) { Change(m_maxHeight, height); }

    void FitSelf(int axis) override { HandleSelfFittingAlongAxis(axis); }
    /// Lays it out now, if it is enabled, instead of with its canvas at the end of the frame.
    void SetDirty();
    Routine RecalculateInNextFrame();

    bool TryQuad = false;

private:
    void HandleSelfFittingAlongAxis(int axis);

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        SetDirty();
    }

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    int m_maxWidth = 0;
    int m_maxHeight = 0;
};

} // namespace Zeph
