/*
 * Evaluates projectile flight from a launch speed and an angle, and tests simple shapes for
 * overlap. The 3D and single-result NonAlloc forms delegate to the plain functions, while the
 * array overloads repeat the formulas with the factors common to the whole flight worked out
 * before the loop. Flight time and range share VerticalSpeedChange. The only state kept between
 * calls is the corner buffer of RectCircleIntersection.
 */
#include "framework/utilities/physics/PhysicsExtension.h"

#include "engine/physics/Physics3D.h"
#include "framework/utilities/collections/RangeExtension.h"
#include "framework/utilities/maths/Vector3Extension.h"

// The brackets are deliberate: they fix the order of rounding.

namespace Zeph::PhysicsExtension {
namespace {

using RangeExtension::At;
using Vector3Extension::SqrDistance;

/// The upward speed at the launch plus the downward speed at the landing.
float VerticalSpeedChange(float v, float initialHeight, float angle, float g) {
    const float s = std::sin(angle);
    // The root is the landing speed, from the squared launch speed plus 2 * g * height. With v =
    // 10, a sine of 0.5, a height of 10 and g = 10 this is 5 + sqrt(25 + 200) = 20. A negative
    // height that the shot cannot climb to makes the root NaN.
    return s * v + std::sqrt(s * ((v * v) * s) + (g + g) * initialHeight);
}

Vector2 LaunchVelocity(float speed, float angle) {
    return Vector2(std::cos(angle), std::sin(angle)) * speed;
}

} // namespace

float WorldAcceleration() {
    return Physics3D::Gravity().y;
}

float WorldGravity() {
    return -WorldAcceleration();
}

std::string AngleResult::ToString() const {
    return Format("Has Result: {0}, which lower component is: {1} / {2} , higher component is: {3} / {4}", HasResult,
                  AngleLower, AngleLowerRadian, AngleHigher, AngleHigherRadian);
}

const RayHitComparer RayHitComparer::Default{};

int RayHitComparer::Compare(const RaycastHit3D& x, const RaycastHit3D& y) const {
    // Comparisons with NaN are all false, so without this line a NaN would tie with every
    // distance, and sorting would lack the consistent order it needs. Two NaNs tie; a single one
    // gives -1 when it is in x and 1 when it is in y.
    if (std::isnan(x.Distance) || std::isnan(y.Distance)) return std::isnan(y.Distance) - std::isnan(x.Distance);
    return (x.Distance > y.Distance) - (x.Distance < y.Distance);
}

bool InsideCircle(Vector3 sphereOrigin, float sphereRadius, Vector3 testPosition) {
    return SqrDistance(sphereOrigin, testPosition) < sphereRadius * sphereRadius;
}

bool Hit(Vector3 start, Vector3 end, float radius) {
    return SqrDistance(start, end) <= radius * radius;
}

bool RectCircleIntersection(Vector3 boxCenter, Vector3 bPoint1, Vector3 bPoint2, Vector3 bPoint3, Vector3 bPoint4,
                            Vector3 circleCenter, float radius) {
    RectCircleIntersectionBuffer = {bPoint1, bPoint2, bPoint3, bPoint4};
    const float distance = glm::length(circleCenter - boxCenter);
    const Vector3 axis = Normalized(circleCenter - boxCenter);
    // Becomes the reach of the box towards the circle, the largest projection of a corner onto the
    // axis.
    float extent = -Infinity;
    for (const Vector3& corner : RectCircleIntersectionBuffer) {
        extent = std::max(extent, glm::dot(axis, corner - boxCenter));
    }
    // What remains is the gap between the two along the axis, and touching counts. Corners at (±1,
    // ±1) around the origin and a circle of radius 2 at (3, 0) give 3 - 1 - 2 = 0, a hit. The
    // second test covers coinciding centres, where the axis has no direction.
    return (distance - extent) - radius <= 0 || distance <= 0;
}

bool AABBCircleIntersection(Vector3 aabbMin, Vector3 aabbMax, Vector3 sphereCenter, float sphereRadius) {
    // Clamping the centre to the box gives the box's nearest point. A box from 0 to 2 and a centre
    // at 5 on one axis give 2, at distance 3, so a radius of 3 only touches and does not count.
    return InsideCircle(sphereCenter, sphereRadius, glm::min(glm::max(aabbMin, sphereCenter), aabbMax));
}

AngleResult AngleToHitCoordinate(Speed velocity, float x, float y, float g) {
    const float squared = velocity * velocity;
    // Comes from putting the target into the flight curve and solving the quadratic for the
    // tangent of the angle. Speed 10, g = 10 and a target at (10, 0) give 10000 - 10000 = 0: the
    // limit of reach, where both angles are 45 degrees.
    const float discriminant = squared * squared - ((x * x) * g + squared * (y + y)) * g;
    // Without a real root no angle gets there.
    if (discriminant < 0) return {};

    const float lower = std::atan((squared - std::sqrt(discriminant)) / (x * g));
    const float higher = std::atan((squared + std::sqrt(discriminant)) / (x * g));
    return {true, glm::degrees(lower), glm::degrees(higher), lower, higher};
}

float AngleOfReach(Speed velocity, float distance) {
    // Solves the level range, speed² * sin(2 * angle) / g, for the angle. The arcsine stops at 90
    // degrees, so the half never exceeds 45. At speed 10 and g = 10, a distance of 5 gives 30 / 2
    // = 15 degrees; beyond 10 the result is NaN.
    return std::asin((WorldGravity() * distance) / (velocity * velocity)) * 0.5f;
}

float TimeOfFlight(Speed velocity, float initialHeight, float angle, float gravity) {
    // Gravity changes the vertical speed by g each second, so a change of 20 at g = 10 takes 2
    // seconds.
    return VerticalSpeedChange(velocity, initialHeight, angle, gravity) / gravity;
}

float DistanceTraveled(Speed velocity, float initialHeight, float angle, float gravity) {
    return ((std::cos(angle) * velocity) / gravity) * VerticalSpeedChange(velocity, initialHeight, angle, gravity);
}

float DistanceTraveledFromGround(Speed velocity, float angleRadian, float gravity) {
    // The case of DistanceTraveled with no initial height, which needs no root.
    return std::sin(angleRadian + angleRadian) * ((velocity * velocity) / gravity);
}

float XAtTimeDelta(Speed velocity, float angle, float deltaT, float initialWidth) {
    return std::cos(angle) * (velocity * deltaT) + initialWidth;
}

float YAtTimeDelta(Speed velocity, float initialHeight, float angle, float deltaT, float gravity) {
    return std::sin(angle) * (velocity * deltaT) + (deltaT * deltaT) * (gravity * 0.5f) + initialHeight;
}

Vector2 PositionAtTimeDelta(Speed velocity, Vector2 initialPosition, float angle, float deltaT, float gravity) {
    return {XAtTimeDelta(velocity, angle, deltaT, initialPosition.x),
            YAtTimeDelta(velocity, initialPosition.y, angle, deltaT, gravity)};
}

Vector3 PositionAtTimeDelta3D(float velocity, Vector2 initialPosition, float angle, float deltaT, float gravity) {
    return {PositionAtTimeDelta(velocity, initialPosition, angle, deltaT, gravity), 0};
}

void PositionAtTimeDeltaNonAlloc(float velocity, Vector2 initialPosition, float angle, float deltaT, float gravity,
                                 Vector2& result) {
    result = PositionAtTimeDelta(velocity, initialPosition, angle, deltaT, gravity);
}

void PositionAtTimeDelta3DNonAlloc(float velocity, Vector2 initialPosition, float angle, float deltaT, float gravity,
                                   Vector3& result) {
    result = PositionAtTimeDelta3D(velocity, initialPosition, angle, deltaT, gravity);
}

float HeightAtX(Speed velocity, float initialHeight, float atX, float angle, float gravity) {
    const float across = std::cos(angle) * velocity;
    // Puts the time atX / across into the height formula. With 10 both across and up, g = 10 and
    // atX = 10, this is 10 - 1000 / 200 = 5 above the initial height.
    return (std::tan(angle) * atX + initialHeight) - ((atX * gravity) * atX) / (across * (across * 2));
}

float VelocityAtX(Speed velocity, float atX, float angle, float gravity) {
    const float lost = (atX * gravity) / (std::cos(angle) * velocity);
    // Expands the squared length of DirectionAtX's result, with lost being the upward speed that
    // gravity has taken by then. For 10 both across and up, g = 10 and atX = 10, it is sqrt(100 +
    // (200 - 200)) = 10, the speed across at the top of the flight.
    return std::sqrt(lost * lost + ((velocity * velocity) - ((gravity + gravity) * atX) * std::tan(angle)));
}

Vector2 DirectionAtX(Speed velocity, float atX, float angle, float gravity) {
    const Vector2 launch = LaunchVelocity(velocity, angle);
    return {launch.x, launch.y - (atX * gravity) / launch.x};
}

void DirectionAtXNonAlloc(float velocity, float atX, float angle, float gravity, Vector2& result) {
    result = DirectionAtX(velocity, atX, angle, gravity);
}

void PositionAtTimeDeltaNonAlloc(std::span<const float> inDeltas, float velocity, Vector2 initialPosition, float angle,
                                 float gravity, std::span<Vector3> outPositions, int length) {
    const Vector2 launch = LaunchVelocity(velocity, angle);
    const float halfGravity = gravity * 0.5f;
    // A length of 0 or less writes nothing. When an access throws, the samples before it are
    // already written.
    for (int i = 0; i < length; ++i) {
        const float t = At(inDeltas, i);
        At(outPositions, i) = {initialPosition + Vector2(launch.x * t, launch.y * t + t * (halfGravity * t)), 0};
    }
}

void HeightAtX(std::span<const float> inDistances, float velocity, float initialHeight, float angle, float gravity,
               std::span<float> outHeights, int length) {
    const float across = std::cos(angle) * velocity;
    const float slope = std::tan(angle);
    // The factors are grouped differently from the single HeightAtX, so the two can differ in
    // their last bits.
    const float bend = gravity / (across * (across * 2));
    for (int i = 0; i < length; ++i) {
        const float x = At(inDistances, i);
        At(outHeights, i) = (slope * x + initialHeight) - bend * (x * x);
    }
}

void DirectionAtXNonAlloc(std::span<const Vector3> inPositions, float velocity, float angle, float gravity,
                          std::span<Vector2> outPositions, int length) {
    const Vector2 launch = LaunchVelocity(velocity, angle);
    const float lossPerUnit = gravity / launch.x;
    for (int i = 0; i < length; ++i) {
        // Only the x of each position is read, and it counts from the launch point.
        At(outPositions, i) = {launch.x, launch.y - lossPerUnit * At(inPositions, i).x};
    }
}

} // namespace Zeph::PhysicsExtension
