#pragma once

#include "engine/scene/MethodCall.h"
#include "engine/ui/Selectable.h"
#include "framework/Zeph.h"

namespace Zeph {

/// A control whose template binds the press, the release and the click each by itself.
class PointerEventsHandler final : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view TypeName = "PointerEventsHandler";
    static void Describe(Fields<PointerEventsHandler>& fields);

    using PointerDownEvent = MethodCall;
    using PointerUpEvent = MethodCall;
    using PointerClickEvent = MethodCall;

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnPointerClick(PointerEventData& pointer) override;

    PointerDownEvent onPointerDown;
    PointerUpEvent onPointerUp;
    PointerClickEvent onPointerClick;
};

} // namespace Zeph
