#pragma once

#include "engine/scene/Component.h"
#include "game/events/Listeners.h"

namespace Sylva {

/// Mirrors its object back while the picture is mirrored, so that a text or a sign on it still reads correctly.
class CameraInvertListener final : public Component, public ICameraInvertListener {
public:
    static constexpr std::string_view TypeName = "CameraInvertListener";

    void OnCameraInverted(bool isInverted) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Sylva
