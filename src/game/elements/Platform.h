#pragma once

#include "game/level/SerializeableComponent.h"

namespace Engine {
class PlatformEffector2D;
}

namespace Sylva {

/// Ground that the heroine can stand on. It sits beside the collider.
class Platform final : public SerializeableComponent {
public:
    static constexpr std::string_view TypeName = "Platform";
    static void Describe(Fields<Platform>& fields);

    /// Decides the sound of her steps, and whether they raise dust.
    enum class PlatformMaterials { Grass, Metallic, Dandellion };

    std::string SerializeJson() const override;
    void DeserializeJson(std::string_view fields) override;

    PlatformMaterials MatType = PlatformMaterials::Grass;
    bool doNotIncludeInDynamicCameraScaleProcess = false;

private:
    void OnEnable() override;
    void Start() override;

    /// Null unless she can jump through it from below.
    Ref<PlatformEffector2D> effector;
};

constexpr std::array<std::string_view, 3> EnumNames(Platform::PlatformMaterials) {
    return {"Grass", "Metallic", "Dandellion"};
}

} // namespace Sylva
