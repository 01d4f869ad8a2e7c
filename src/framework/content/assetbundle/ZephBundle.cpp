/*
 * Looks references up in the manifest and loads each object into a cache shared by the synchronous
 * and asynchronous paths. The bundle file and the manifest are read when first asked for. The
 * cache is keyed by GUID and file id, so two references with the same identity get the same
 * object.
 */
#include "framework/content/assetbundle/ZephBundle.h"

#include "framework/content/assetbundle/CachedZephObject.h"
#include "framework/utilities/files/PathHelper.h"

namespace Zeph {
namespace {

// Entries of a std::map stay in place when others are added, so a reference to one stays valid
// while further objects are requested.
struct Cache {
    /// By the key of the reference.
    std::map<std::string, CachedZephObject> Objects;
};

std::map<std::string, CachedZephObject>& Objects() {
    return Lasting<Cache>().Objects;
}

struct InternalBundle : ZephBundle {
    InternalBundle() {
        Name = AssetBundles::DEFAULT_BUNDLE_NAME;
        InBuild = true;
    }
};

} // namespace

const AssetBundle* ZephBundle::Bundle() {
    // A failed opening leaves the pointer null, so the next call tries again. The name "internal"
    // gives the file "internal_bundle" in the streaming assets folder.
    if (!m_Bundle) m_Bundle = AssetBundle::LoadFromFile(PathHelper::StreamingAssetsFolder() + '/' + Name + "_bundle");
    return m_Bundle.get();
}

const ZephBundleManifest& ZephBundle::Manifest() {
    if (!m_Manifest) {
        // Kept only whole, so that a damaged manifest fails every lookup rather than answering some.
        ZephBundleManifest manifest = ZephBundleManifestStore::Instance().Manifest;
        manifest.FillDictionary();
        m_Manifest = std::move(manifest);
    }
    return *m_Manifest;
}

const ZephBundleManifestEntry* ZephBundle::GetManifestEntry(const ZephBundleObject& object) {
    const std::string guid = object.GUID().value_or("");
    if (guid.empty()) return nullptr;
    const auto& byGuid = Manifest().EntriesDictionary;
    if (const auto files = byGuid.find(guid); files != byGuid.end()) {
        // The GUID alone is not enough: one GUID can have several objects, told apart by file id.
        if (const auto entry = files->second.find(object.FileID()); entry != files->second.end()) {
            return entry->second.get();
        }
    }
    Log::Error(Format("Key not found: {0} fileid: {1}", guid, object.FileID()));
    return nullptr;
}

AnyAsset ZephBundle::LoadAsset(const ZephBundleObject& object) {
    const ZephBundleManifestEntry* entry = object.Manifest();
    if (!entry) return {};
    const auto [cached, isNew] = Objects().try_emplace(object.Key());
    // Only a new key is loaded here. A key already present may still be loading, and then its
    // Object is returned as it stands, without waiting.
    if (isNew) cached->second.LoadNow(*this, *entry);
    return cached->second.Object;
}

void ZephBundle::LoadAssetAsync(const ZephBundleObject& object, IZephAsyncRequestFinished& caller) {
    CachedZephObject& cached = Objects()[object.Key()];
    // Added before the state is checked, so that the caller is already listed if the object is
    // loaded and Notify runs at once. While a load is running, joining the list is all that is
    // needed.
    cached.AddCaller(caller);
    if (cached.IsLoaded()) {
        cached.Notify(cached.Object);
    } else if (!cached.IsLoading()) {
        cached.StartAsyncRequest(*this, object);
    }
}

ZephBundle& AssetBundles::internal_bundle() {
    return Lasting<InternalBundle>();
}

} // namespace Zeph
