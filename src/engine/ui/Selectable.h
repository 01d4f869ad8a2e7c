#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {

enum class Transition { None, ColorTint };

constexpr auto EnumNames(Transition) {
    return std::to_array<std::string_view>({"None", "ColorTint"});
}

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tints of a control's states.
struct ColorBlock {
    static void Describe(Fields<ColorBlock>& fields);

    Color Of(SelectionState state) const;

    Color Normal = Color::White();
    Color Highlighted = Color::White();
    Color Pressed{0.8f, 0.8f, 0.8f, 1};
    Color Selected = Color::White();
    Color Disabled{0.7f, 0.7f, 0.7f, 0.5f};
    float Multiplier = 1;
    float FadeDuration = 0.08f;
};

/// The base of the controls: it can be pressed and selected, and tints a graphic to show it.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectionHandler {
public:
    static constexpr std::string_view TypeName = "Selectable";
    static void Describe(Fields<Selectable>& fields);

    /// Its own switch, which alone decides whether it looks disabled.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it works now: it is enabled and interactable, and so are its canvas groups.
    bool IsInteractable() const;

    /// Makes it the event system's selection.
    void Select();

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnPointerEnter(PointerEventData& pointer) override;
    void OnPointerExit(PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool OnMove(MoveDirection direction) override;

    /// The graphic on its own object, unless it is given another.
    Ref<Graphic> TargetGraphic;
    Transition TransitionKind = Transition::ColorTint;
    ColorBlock Colors;
    /// Where the arrow keys take the selection.
    Ref<Selectable> SelectOnLeft, SelectOnRight, SelectOnUp, SelectOnDown;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    SelectionState State() const;
    void Change(bool& flag, bool value);

    bool interactable = true;
    bool isPressed = false;
    bool isHovered = false;
    bool isSelected = false;
};

} // namespace Engine
