#pragma once

#include "engine/assets/AnyAsset.h"
#include "engine/assets/LoadHandle.h"
#include "engine/assets/Resources.h"

namespace Engine {

struct SpriteAtlas;

/// Assets by address and by label, loaded asynchronously. The resource "Catalog.json" lists them as
/// `{"entries": [{"address": ..., "type": ..., "path": ..., "labels": [...]}]}`, where the type and the path are the
/// address unless they are given. Every sprite atlas is there by itself, as "NAME.spriteatlas".
namespace Catalog {

using AssetLoader = AnyAsset (*)(std::string_view path);

void RegisterType(std::string_view typeName, AssetLoader load);

/// Lets entries name these types.
template <class... T>
void RegisterTypes() {
    (RegisterType(T::TypeName, [](std::string_view path) -> AnyAsset { return Resources::Load<T>(path); }), ...);
}

/// Throws DataError for an unknown address or type, or a missing asset.
AnyAsset Load(std::string_view address);

/// The addresses that carry the label, in the order of the list; all of them for the empty label.
std::vector<std::string> Addresses(std::string_view label = {});

LoadHandle<AnyAsset> LoadAssetAsync(std::string address);

template <class T>
LoadHandle<std::shared_ptr<T>> LoadAssetAsync(std::string address) {
    RegisterTypes<T>();
    return LoadHandle<std::shared_ptr<T>>([address] { return Load(address).template As<T>(); });
}

/// Fails as a whole when one of the assets does.
LoadHandle<std::vector<AnyAsset>> LoadAssetsAsync(std::string label);

using AtlasAnswer = std::function<void(std::shared_ptr<SpriteAtlas>)>;

/// Raised with an atlas's tag when a sprite of it is wanted and the resources do not hold it.
Event<const std::string&, const AtlasAnswer&>& AtlasRequested();

} // namespace Catalog
} // namespace Engine
