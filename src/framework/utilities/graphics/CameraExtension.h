#pragma once

/// The size of a perspective camera's view. A field of view is vertical and in degrees; a tangent is that of half of
/// it.
namespace Zeph::CameraExtension {

/// Of the main camera. Throws NullReferenceError when there is none.
float GetCurrentTangent();
float GetCurrentTangent(float fieldOfView);

float GetFrustumHeight(float distance, float fieldOfView);
float GetFrustumHeightWithTangent(float distance, float tangent);
float GetFrustumWidthFromHeight(float frustumHeight, float aspect);

float GetDistanceFromFrustumHeight(float frustumHeight, float fieldOfView);
float GetDistanceFromFrustumHeightWithTangent(float frustumHeight, float tangent);

float GetFieldOfView(float distance, float frustumHeight);

} // namespace Zeph::CameraExtension
