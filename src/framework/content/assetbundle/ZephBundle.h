#pragma once

#include "framework/content/assetbundle/ZephBundleManifest.h"
#include "framework/content/assetbundle/ZephBundleObject.h"

namespace Engine {
class AssetBundle;
}

namespace Zeph {

/// Turns references into loaded objects. Each object is loaded once, and then shared for the rest of the run.
class ZephBundle {
public:
    /// The bundle file, opened on first use; null, with an error in the log, when it is missing or damaged.
    const AssetBundle* Bundle();

    /// Read on first use. A damaged one throws `DataError` at each use.
    const ZephBundleManifest& Manifest();

    /// Null for a reference without a GUID, and, with an error in the log, for one that the manifest does not list.
    /// A damaged manifest is no miss: it throws `DataError`.
    const ZephBundleManifestEntry* GetManifestEntry(const ZephBundleObject& object);

    /// None while an asynchronous load of the same object is running.
    AnyAsset LoadAsset(const ZephBundleObject& object);

    template <class T>
    std::shared_ptr<T> LoadAsset(const ZephBundleObject& object) {
        return LoadAsset(object).As<T>();
    }

    void LoadAssetAsync(const ZephBundleObject& object, IZephAsyncRequestFinished& caller);

    std::string Name;
    int ID = 0;
    int Version = 0;
    bool InBuild = false;

private:
    std::shared_ptr<AssetBundle> m_Bundle;
    std::optional<ZephBundleManifest> m_Manifest;
};

namespace AssetBundles {

inline constexpr std::string_view DEFAULT_BUNDLE_NAME = "internal";

ZephBundle& internal_bundle();

/// There is one bundle, whatever the id.
inline ZephBundle& GetBundle(int /*id*/ = 0) {
    return internal_bundle();
}

} // namespace AssetBundles
} // namespace Zeph
