#pragma once

#include "engine/base/Recycler.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerTable.h"

namespace Engine {

/// Where a ray met a collider; false when it met none.
struct RaycastHit2D {
    explicit operator bool() const { return static_cast<bool>(Collider); }

    Ref<Collider2D> Collider;
    Vector2 Point{0, 0};
    Vector2 Normal{0, 0};
    float Distance = 0;
};

/// The one 2D physics world. Queries see triggers too, and every change made to a transform up to the call.
namespace Physics2D {

Vector2 Gravity();
void SetGravity(Vector2 gravity);

/// Set it before the colliders of those layers meet.
void IgnoreLayerCollision(int first, int second, bool ignore = true);
bool IgnoresLayerCollision(int first, int second);

/// The nearest collider along a ray. A ray that starts inside a collider hits it at distance 0.
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity, LayerMask layers = AllLayers);
/// All colliders that contain a point.
RecycledVector<Ref<Collider2D>> OverlapPoint(Vector2 point, LayerMask layers = AllLayers);

// For the frame loop.

/// Advances by one fixed step and tells the contacts.
void Step();
/// After a frame's last step, puts each moving object where it is at the frame's own time.
void Interpolate();

} // namespace Physics2D
} // namespace Engine
