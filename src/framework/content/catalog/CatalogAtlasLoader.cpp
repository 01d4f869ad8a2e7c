/*
 * Loads the atlas named by a requested tag from the catalog and passes it to the requester's
 * callback once the load completes.
 */
#include "framework/content/catalog/CatalogAtlasLoader.h"

#include "engine/graphics/Sprite.h"

namespace Zeph::CatalogAtlasLoader {

void Init() {
    Catalog::AtlasRequested().Add(OnSpriteAtlasRequested);
}

void OnSpriteAtlasRequested(const std::string& tag, const Catalog::AtlasAnswer& onAtlasLoaded) {
    // The callback is captured by copy, as the load may outlast this call.
    Catalog::LoadAssetAsync<SpriteAtlas>(tag + ".spriteatlas").OnCompleted([onAtlasLoaded](const auto& handle) {
        if (handle.IsValid()) {
            onAtlasLoaded(handle.Result());
        } else if (handle.Error()) {
            Guarded([&] { std::rethrow_exception(handle.Error()); });
        }
    });
}

} // namespace Zeph::CatalogAtlasLoader
