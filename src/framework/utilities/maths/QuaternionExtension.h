#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

#include <span>

/// Making rotations and applying them to points.
namespace Zeph::QuaternionExtension {

/// Both in the order x, y, z, w.
Vector4 ToVector4(Quaternion q);
Quaternion ToQuaternion(Vector4 q);

/// The rotation about z that turns the x axis from one point toward the other.
Quaternion LookRotation2D(Vector3 from, Vector3 to);

/// A rotation about z by a random whole number of degrees.
Quaternion RandomZ();

/// Rotates the point as if its z were 0.
void MulSkipZ(Vector3& result, Quaternion rotation, Vector3 point);
/// Rotate the point and keep only the named components.
void MulXY(Vector3& result, Quaternion rotation, Vector3 point);
void MulX(Vector3& result, Quaternion rotation, Vector3 point);

/// Rotates the first points of the input. Running past either array throws std::out_of_range.
void Mul(std::span<const Vector3> input, Quaternion rotation, std::span<Vector3> output, int outputStartIndex,
         int length);

} // namespace Zeph::QuaternionExtension

namespace Zeph::MatrixExtension {

void Mul(Matrix4& result, const Matrix4& lhs, const Matrix4& rhs);

} // namespace Zeph::MatrixExtension
