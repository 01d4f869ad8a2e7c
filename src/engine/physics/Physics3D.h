#pragma once

#include "engine/physics/LayerTable.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A box in space that rays can hit. It follows its transform.
class BoxCollider3D final : public Component {
public:
    static constexpr std::string_view TypeName = "BoxCollider3D";
    static void Describe(Fields<BoxCollider3D>& fields);

    Vector3 Center{0, 0, 0};
    Vector3 Size{1, 1, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Marks an object as a body in space. Nothing is simulated in three dimensions, so it stays where it is put.
class PhysicsBody3D final : public Component {
public:
    static constexpr std::string_view TypeName = "PhysicsBody3D";
};

/// Where a ray met a box; false when it met none.
struct RaycastHit3D {
    explicit operator bool() const { return static_cast<bool>(Collider); }

    Ref<BoxCollider3D> Collider;
    Vector3 Point{0, 0, 0};
    float Distance = 0;
};

/// The settings of the 3D world, and picking with rays.
namespace Physics3D {

Vector3 Gravity();
void SetGravity(Vector3 gravity);

void IgnoreLayerCollision(int first, int second, bool ignore = true);
bool IgnoresLayerCollision(int first, int second);

/// The nearest box that a ray enters from outside.
RaycastHit3D Raycast(const Ray& ray, float distance = Infinity, LayerMask layers = AllLayers);

} // namespace Physics3D
} // namespace Engine
