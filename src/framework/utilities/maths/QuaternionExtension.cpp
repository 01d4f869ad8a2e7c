/*
 * Builds quaternions, mostly about z, and applies rotations to points by way of a 3x3 matrix.
 * Results go to a reference or span of the caller's. The points come in by value, so a single
 * point may be rotated into itself.
 */
#include "framework/utilities/maths/QuaternionExtension.h"

#include "framework/utilities/collections/RangeExtension.h"

namespace Zeph::QuaternionExtension {
namespace {

Quaternion AboutZ(float radians) {
    // A unit quaternion holds the sine and cosine of half the angle.
    return ToQuaternion({0, 0, std::sin(radians / 2), std::cos(radians / 2)});
}

} // namespace

Vector4 ToVector4(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion ToQuaternion(Vector4 q) {
    // The constructor takes w first, unlike the x, y, z, w order of Vector4.
    return {q.w, q.x, q.y, q.z};
}

Quaternion LookRotation2D(Vector3 from, Vector3 to) {
    // The z of both points is ignored, and two equal points give an angle of 0, so no rotation.
    return AboutZ(std::atan2(to.y - from.y, to.x - from.x));
}

Quaternion RandomZ() {
    return AboutZ(Random::Range(0, 360) * DegreesToRadians);
}

void MulSkipZ(Vector3& result, Quaternion rotation, Vector3 point) {
    result = glm::mat3_cast(rotation) * Vector3(point.x, point.y, 0);
}

void MulXY(Vector3& result, Quaternion rotation, Vector3 point) {
    // Unlike in MulSkipZ, the z of the point takes part in the rotation, and it is the z of the
    // result that is dropped.
    result = {Vector2(glm::mat3_cast(rotation) * point), 0};
}

void MulX(Vector3& result, Quaternion rotation, Vector3 point) {
    result = {(glm::mat3_cast(rotation) * point).x, 0, 0};
}

void Mul(std::span<const Vector3> input, Quaternion rotation, std::span<Vector3> output, int outputStartIndex,
         int length) {
    using RangeExtension::At;
    // One conversion serves the whole run of points.
    const glm::mat3 matrix = glm::mat3_cast(rotation);
    for (int i = 0; i < length; ++i) {
        // Each point is read before its result is written, so rotating an array onto itself works
        // from a start index of 0. A later start would overwrite points still to be read.
        At(output, outputStartIndex + i) = matrix * At(input, i);
    }
}

} // namespace Zeph::QuaternionExtension

void Zeph::MatrixExtension::Mul(Matrix4& result, const Matrix4& lhs, const Matrix4& rhs) {
    result = lhs * rhs;
}
