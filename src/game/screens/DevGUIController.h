#pragma once

#include "game/screens/FadeableGUIBase.h"

namespace Sylva {

/// Opens with the options in a debug build: a place for a developer's own controls.
class DevGUIController final : public FadeableGUIBase<DevGUIController> {
public:
    static constexpr std::string_view TypeName = "DevGUIController";

    bool needRestart = false;
};

} // namespace Sylva
