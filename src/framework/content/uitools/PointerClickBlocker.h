#pragma once

#include "engine/ui/events/Handlers.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Swallows clicks, so that they do not reach the objects above it.
class PointerClickBlocker final : public Component, public IPointerClickHandler, public IPointerEnterHandler {
public:
    static constexpr std::string_view TypeName = "PointerClickBlocker";

    void OnPointerClick(PointerEventData&) override {}
    void OnPointerEnter(PointerEventData&) override {}
};

} // namespace Zeph
