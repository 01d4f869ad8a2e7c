/*
 * Prepares ground for the heroine: it sets the surface arc of platforms that have an effector and
 * adds platform positions to the list in PlatformController. The flag that keeps a platform off
 * that list is loaded from JSON and has to be in place before Start, which reads it once.
 */
#include "game/elements/Platform.h"

#include "engine/base/Json.h"
#include "engine/physics/PlatformEffector2D.h"
#include "game/heroine/PlatformController.h"

namespace Sylva {
namespace {

/// Narrower than a half circle, so that the end of a one-way platform never blocks her.
constexpr float SurfaceArc = 135;
// Both Describe methods use this key, so the two field lists cannot drift apart.
constexpr std::string_view OutOfZoomField = "doNotIncludeInDynamicCameraScaleProcess";

struct SerializedPlatform {
    static void Describe(Fields<SerializedPlatform>& fields) {
        fields.Add(OutOfZoomField, &SerializedPlatform::doNotIncludeInDynamicCameraScaleProcess);
    }

    bool doNotIncludeInDynamicCameraScaleProcess = false;
};

} // namespace

void Platform::Describe(Fields<Platform>& fields) {
    // Listed only here and not in SerializedPlatform, so the JSON does not carry the material.
    fields.Add("MatType", &Platform::MatType);
    fields.Add(OutOfZoomField, &Platform::doNotIncludeInDynamicCameraScaleProcess);
}

std::string Platform::SerializeJson() const {
    return ToJson(SerializedPlatform{doNotIncludeInDynamicCameraScaleProcess});
}

void Platform::DeserializeJson(std::string_view fields) {
    doNotIncludeInDynamicCameraScaleProcess =
        FromJson<SerializedPlatform>(fields).doNotIncludeInDynamicCameraScaleProcess;
}

void Platform::OnEnable() {
    effector = GetComponent<PlatformEffector2D>();
    if (effector) effector->SurfaceArc = SurfaceArc;
}

void Platform::Start() {
    if (!doNotIncludeInDynamicCameraScaleProcess) {
        PlatformController::PositionValues().emplace_back(GetTransform().Position());
    }
}

} // namespace Sylva
