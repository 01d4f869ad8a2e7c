#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Texture.h"

#include <array>

namespace Engine {

enum class Blending {
    Alpha,
    Additive, ///< Adds light. It shares draw calls with `Alpha`.
    Opaque,   ///< Replaces what is behind, which is the cheapest.
};

constexpr auto EnumNames(Blending) {
    return std::to_array<std::string_view>({"Alpha", "Additive", "Opaque"});
}

/// Which side of a mesh's faces is drawn. A face's corners run clockwise as seen from its front.
enum class Faces { Both, Front };

constexpr auto EnumNames(Faces) {
    return std::to_array<std::string_view>({"Both", "Front"});
}

/// How something is drawn, from assets/materials/PATH.json. All who use a material see a change to it.
struct Material {
    static constexpr std::string_view TypeName = "Material";
    static void Describe(Fields<Material>& fields);

    /// Null when there is none.
    static std::shared_ptr<Material> Load(std::string_view path);

    /// Sets the texture of that name. "_MainTex" is the only one that a material has.
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

    Color Tint{1, 1, 1, 1};
    Blending Blend = Blending::Alpha;
    /// Scrolls a mesh's texture, or the tiles of a tiled sprite, by that share of its size.
    Vector2 MainTextureOffset{0, 0};
    /// Hides it behind the opaque meshes drawn before it.
    bool DepthTest = false;

    // The rest is for meshes.
    Asset<Texture> MainTexture;
    Faces Sides = Faces::Front;
    /// Points towards the light, in the camera's space.
    Vector3 LightDirection{0, 0, -1};
    /// Multiplies the colour where the light does not reach; white leaves the mesh unlit.
    Color Shade{1, 1, 1, 1};
    /// Takes over, as far as its alpha says, where the surface turns away from the camera.
    Color Rim{0, 0, 0, 0};
    /// Unless it is transparent, a falling vertex alpha eats the mesh away instead of fading it, the texture's
    /// brightest places first, and the ragged edge glows in this colour.
    Color Edge{0, 0, 0, 0};
};

} // namespace Engine
