/*
 * Keeps gravity, the ignored layer pairs and the enabled boxes in one lasting World3D. Boxes enter
 * and leave the list as they are enabled and disabled, and a raycast tests each of them in the
 * space of its own transform.
 */
#include "engine/physics/Physics3D.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct World3D {
    Vector3 gravity{0, -9.81f, 0};
    LayerMatrix layers;
    // Not owned; each box takes itself out in OnDisable.
    std::vector<BoxCollider3D*> boxes;
};

/// How far along a ray it enters a box, when it does.
std::optional<float> DistanceTo(const BoxCollider3D& box, const Ray& ray) {
    const Matrix4 toLocal = glm::inverse(box.GetTransform().LocalToWorld());
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1)) - box.Center;
    // Left unnormalized on purpose of the result: distances stay in world units. In a box scaled
    // by 2 the direction has length 0.5, so 10 units along the ray cover 5 local ones and still
    // count as 10.
    const Vector3 direction = toLocal * Vector4(ray.direction, 0);

    // Along each axis the ray is between the two faces for a stretch; it is in the box where all three overlap.
    float enter = -Infinity;
    float leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(box.Size[axis]) / 2;
        // A ray parallel to these faces never crosses them, so it either misses or is not limited
        // by this axis. This also avoids dividing by zero.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // The near face is the one that the ray meets first. From -5 in direction 1 with a half
        // size of 1, it enters at 4 and leaves at 6.
        const float nearFace = std::copysign(half, -direction[axis]);
        enter = std::max(enter, (nearFace - origin[axis]) / direction[axis]);
        leave = std::min(leave, (-nearFace - origin[axis]) / direction[axis]);
    }
    // A negative entry means that the box is behind the origin or contains it; neither counts as a
    // hit.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace

void BoxCollider3D::Describe(Fields<BoxCollider3D>& fields) {
    fields.Add("center", &BoxCollider3D::Center);
    fields.Add("size", &BoxCollider3D::Size);
}

void BoxCollider3D::OnEnable() {
    Lasting<World3D>().boxes.push_back(this);
}

void BoxCollider3D::OnDisable() {
    std::erase(Lasting<World3D>().boxes, this);
}

Vector3 Physics3D::Gravity() {
    return Lasting<World3D>().gravity;
}

void Physics3D::SetGravity(Vector3 gravity) {
    Lasting<World3D>().gravity = gravity;
}

void Physics3D::IgnoreLayerCollision(int first, int second, bool ignore) {
    Lasting<World3D>().layers.SetIgnored(first, second, ignore);
}

bool Physics3D::IgnoresLayerCollision(int first, int second) {
    return Lasting<World3D>().layers.IsIgnored(first, second);
}

RaycastHit3D Physics3D::Raycast(const Ray& ray, float distance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    RaycastHit3D nearest;
    for (BoxCollider3D* box : Lasting<World3D>().boxes) {
        const auto along = layers.Has(box->GetSceneObject().Layer) ? DistanceTo(*box, unit) : std::nullopt;
        if (!along || *along > distance) continue;

        // Each hit shortens the reach, so later boxes must be at least as near; of two equally
        // near ones the later wins.
        distance = *along;
        nearest = {box, unit.origin + unit.direction * distance, distance};
    }
    return nearest;
}

} // namespace Engine
