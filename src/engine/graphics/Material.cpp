/*
 * Names the fields that a material's record may set, loads a material by its path under
 * "Materials/", and swaps its texture by property name.
 */
#include "engine/graphics/Material.h"

#include "engine/assets/Resources.h"

namespace Engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("tint", &Material::Tint);
    fields.Add("blend", &Material::Blend);
    fields.Add("textureOffset", &Material::MainTextureOffset);
    fields.Add("depthTest", &Material::DepthTest);
    fields.Add("texture", &Material::MainTexture);
    fields.Add("sides", &Material::Sides);
    fields.Add("lightDirection", &Material::LightDirection);
    fields.Add("shade", &Material::Shade);
    fields.Add("rim", &Material::Rim);
    fields.Add("edge", &Material::Edge);
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    // The cast checks nothing: it relies on the type passed to ReadRecord being the one cast to. A
    // null result stays null.
    return std::static_pointer_cast<Material>(
        Resources::ReadRecord(TypeOf<Material>(), "Materials/" + std::string(path)));
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Other names are ignored without an error.
    if (property == "_MainTex") MainTexture = std::move(texture);
}

} // namespace Engine
