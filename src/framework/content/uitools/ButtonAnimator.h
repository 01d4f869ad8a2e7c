#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/Handlers.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Grows a button a little while it is selected and lets it breathe, in unscaled time.
class ButtonAnimator final : public UIBehaviour,
                             public IPointerDownHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public ISelectionHandler {
public:
    static constexpr std::string_view TypeName = "ButtonAnimator";
    static void Describe(Fields<ButtonAnimator>& fields);

    void OnPointerDown(PointerEventData&) override {}
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;
    void PlayClick() {}

    /// Whether it also breathes after it has shrunk back.
    bool PulsingOnNormal = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { animation.Stop(); }
    void OnCanvasGroupChanged() override;

    bool CanBePressed() const;
    /// One animation runs at a time.
    void Play(Routine routine);
    Routine scaleUp();
    Routine scaleDown();
    Routine pulsing();
    void SetScale(float position);

    Vector3 originalScale;
    Vector3 targetSize;
    Vector3 currentScale;
    /// 0 at the original scale, 1 at the target size.
    float m_Scale = 0;
    bool m_GroupsAllowInteraction = true;
    RoutineHandle animation;
};

} // namespace Zeph
