#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

#include <array>
#include <span>
#include <string>

namespace Engine {
struct RaycastHit3D;
}

/// Closed-form flight under constant gravity, and a few overlap tests. Angles are in radians. Nothing is guarded: an
/// impossible shot comes out as NaN or an infinity, and callers test for that.
///
/// Mind the two signs of gravity. The …AtTimeDelta family takes the acceleration itself, so a negative value pulls
/// down; everything else takes its strength, so a positive value does.
namespace Zeph::PhysicsExtension {

/// The 3D world's gravity under each of the two conventions.
float WorldAcceleration();
float WorldGravity();

/// A launch speed, given as a number or as a vector of that length. The direction always comes from the angle.
struct Speed {
    Speed(float speed) : Value(speed) {}
    Speed(Vector3 velocity) : Value(glm::length(velocity)) {}
    operator float() const { return Value; }

    float Value;
};

/// The flat and the steep launch angle that hit a point; all zero when it is out of reach.
struct AngleResult {
    std::string ToString() const;

    bool HasResult = false;
    /// In degrees.
    float AngleLower = 0;
    float AngleHigher = 0;
    float AngleLowerRadian = 0;
    float AngleHigherRadian = 0;
};

/// Orders ray hits, the nearest first.
struct RayHitComparer {
    static const RayHitComparer Default;

    /// Below, at or above 0. A NaN distance comes before all others.
    int Compare(const RaycastHit3D& x, const RaycastHit3D& y) const;
    bool operator()(const RaycastHit3D& x, const RaycastHit3D& y) const { return Compare(x, y) < 0; }
};

/// The corners of the box that RectCircleIntersection tested last.
inline std::array<Vector3, 4> RectCircleIntersectionBuffer;

/// The surface is outside.
bool InsideCircle(Vector3 sphereOrigin, float sphereRadius, Vector3 testPosition);
/// The surface is inside.
bool Hit(Vector3 start, Vector3 end, float radius);

/// A quick test of a turned box against a circle, along the line between their centres only.
bool RectCircleIntersection(Vector3 boxCenter, Vector3 bPoint1, Vector3 bPoint2, Vector3 bPoint3, Vector3 bPoint4,
                            Vector3 circleCenter, float radius);
bool AABBCircleIntersection(Vector3 aabbMin, Vector3 aabbMax, Vector3 sphereCenter, float sphereRadius);

/// The angles at which a launch from the origin passes through (x, y).
AngleResult AngleToHitCoordinate(Speed velocity, float x, float y, float g = WorldGravity());

/// The flatter angle that carries this far over level ground.
float AngleOfReach(Speed velocity, float distance);

/// How long and how far the flight goes until it is initialHeight below its start.
float TimeOfFlight(Speed velocity, float initialHeight, float angle, float gravity = WorldGravity());
float DistanceTraveled(Speed velocity, float initialHeight, float angle, float gravity = WorldGravity());
float DistanceTraveledFromGround(Speed velocity, float angleRadian, float gravity = WorldGravity());

/// Where the flight is after deltaT seconds.
float XAtTimeDelta(Speed velocity, float angle, float deltaT, float initialWidth = 0);
float YAtTimeDelta(Speed velocity, float initialHeight, float angle, float deltaT, float gravity = WorldAcceleration());
Vector2 PositionAtTimeDelta(Speed velocity, Vector2 initialPosition, float angle, float deltaT,
                            float gravity = WorldAcceleration());
Vector3 PositionAtTimeDelta3D(float velocity, Vector2 initialPosition, float angle, float deltaT, float gravity);
void PositionAtTimeDeltaNonAlloc(float velocity, Vector2 initialPosition, float angle, float deltaT, float gravity,
                                 Vector2& result);
void PositionAtTimeDelta3DNonAlloc(float velocity, Vector2 initialPosition, float angle, float deltaT, float gravity,
                                   Vector3& result);

/// The height, the speed and the velocity once the flight has gone atX along.
float HeightAtX(Speed velocity, float initialHeight, float atX, float angle, float gravity = WorldGravity());
float VelocityAtX(Speed velocity, float atX, float angle, float gravity = WorldGravity());
Vector2 DirectionAtX(Speed velocity, float atX, float angle, float gravity = WorldGravity());
void DirectionAtXNonAlloc(float velocity, float atX, float angle, float gravity, Vector2& result);

/// These sample a whole flight into the caller's array. Running past either array throws std::out_of_range.
void PositionAtTimeDeltaNonAlloc(std::span<const float> inDeltas, float velocity, Vector2 initialPosition, float angle,
                                 float gravity, std::span<Vector3> outPositions, int length);
void HeightAtX(std::span<const float> inDistances, float velocity, float initialHeight, float angle, float gravity,
               std::span<float> outHeights, int length);
void DirectionAtXNonAlloc(std::span<const Vector3> inPositions, float velocity, float angle, float gravity,
                          std::span<Vector2> outPositions, int length);

} // namespace Zeph::PhysicsExtension
