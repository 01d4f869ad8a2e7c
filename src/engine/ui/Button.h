#pragma once

#include "engine/base/Event.h"
#include "engine/scene/MethodCall.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A control that acts when a finger comes down and lifts again on it.
class Button : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view TypeName = "Button";
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(PointerEventData&) override { Press(); }
    void OnSubmit() override { Press(); }

    /// The handler that its template binds. It runs before those that code has added.
    MethodCall OnClick;
    Event<> Clicked;

private:
    void Press();
};

} // namespace Engine
