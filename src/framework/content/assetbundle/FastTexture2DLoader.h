/*
 * Asks for the bundle object when the component is enabled and puts it into one named texture slot
 * of the material when the answer comes. The answer can arrive inside OnEnable itself if the
 * object is already loaded, so the material has to be set by then.
 */
#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "framework/content/assetbundle/ZephBundleObject.h"

namespace Zeph {

/// Puts a texture from the bundles on a material, once it has loaded.
class FastTexture2DLoader final : public Component, public IZephAsyncRequestFinished {
public:
    static constexpr std::string_view TypeName = "FastTexture2DLoader";

    static void Describe(Fields<FastTexture2DLoader>& fields) {
        fields.Add("Objects", &FastTexture2DLoader::Objects);
        fields.Add("TextureProperties", &FastTexture2DLoader::TextureProperties);
        fields.Add("material", &FastTexture2DLoader::material);
    }

    void OnZephAsyncRequestFinished(const AnyAsset& object) override {
        material->SetTexture(TextureProperties, object.As<Texture>());
    }

    ZephBundleObject Objects;
    std::string TextureProperties;
    Asset<Material> material;

private:
    // Runs at each enabling; later requests are answered from the bundle's cache.
    void OnEnable() override { Objects.LoadAssetAsync(*this); }
};

} // namespace Zeph
