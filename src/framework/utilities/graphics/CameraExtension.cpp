/*
 * Relates distance, view size and field of view through one right triangle, in which half the
 * height over the distance is the tangent of half the angle. The WithTangent forms let a caller
 * compute that tangent once for many distances.
 */
#include "framework/utilities/graphics/CameraExtension.h"

#include "engine/graphics/Camera.h"
#include "framework/Zeph.h"

namespace Zeph::CameraExtension {

float GetCurrentTangent() {
    return GetCurrentTangent(Camera::Main()->FieldOfView);
}

float GetCurrentTangent(float fieldOfView) {
    return std::tan(glm::radians(fieldOfView * 0.5f));
}

float GetFrustumHeight(float distance, float fieldOfView) {
    return GetFrustumHeightWithTangent(distance, GetCurrentTangent(fieldOfView));
}

float GetFrustumHeightWithTangent(float distance, float tangent) {
    // At 90 degrees the tangent is 1, so a distance of 10 gives a height of 20.
    return 2 * distance * tangent;
}

float GetFrustumWidthFromHeight(float frustumHeight, float aspect) {
    return frustumHeight * aspect;
}

float GetDistanceFromFrustumHeight(float frustumHeight, float fieldOfView) {
    return GetDistanceFromFrustumHeightWithTangent(frustumHeight, GetCurrentTangent(fieldOfView));
}

float GetDistanceFromFrustumHeightWithTangent(float frustumHeight, float tangent) {
    return frustumHeight * 0.5f / tangent;
}

float GetFieldOfView(float distance, float frustumHeight) {
    // Height 20 at distance 10 gives back 2 * atan(1), or 90 degrees.
    return glm::degrees(2 * std::atan(frustumHeight * 0.5f / distance));
}

} // namespace Zeph::CameraExtension
