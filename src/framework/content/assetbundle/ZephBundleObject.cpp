#include "framework/content/assetbundle/ZephBundleObject.h"

#include "engine/base/Format.h"
#include "framework/content/assetbundle/ZephBundle.h"
#include "framework/utilities/text/FastString.h"

namespace Zeph {

void ZephBundleObject::Describe(Fields<ZephBundleObject>& fields) {
    fields.Add("m_GUID", &ZephBundleObject::guid).Tag(10).OnChange(&ZephBundleObject::ReCache);
    fields.Add("m_FileID", &ZephBundleObject::fileID).Tag(15).OnChange(&ZephBundleObject::ReCache);
    fields.Add("m_BundleID", &ZephBundleObject::bundleID).Tag(20).OnChange(&ZephBundleObject::ReCache);
}

template <class T>
void ZephBundleObject::Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    ReCache();
}

void ZephBundleObject::SetGUID(std::optional<std::string> value) {
    Change(guid, std::move(value));
}

void ZephBundleObject::SetFileID(std::int64_t value) {
    Change(fileID, value);
}

void ZephBundleObject::SetBundleID(int value) {
    Change(bundleID, value);
}

const std::string& ZephBundleObject::Key() const {
    if (key.empty()) key = Format("{0}_{1}", guid.value_or(""), fileID);
    return key;
}

const ZephBundleManifestEntry* ZephBundleObject::Manifest() const {
    if (!manifest) manifest = AssetBundles::GetBundle(bundleID).GetManifestEntry(*this);
    return manifest;
}

void ZephBundleObject::ReCache() {
    key.clear();
    manifest = nullptr;
}

AnyAsset ZephBundleObject::LoadAnyAsset() const {
    return AssetBundles::GetBundle(bundleID).LoadAsset(*this);
}

void ZephBundleObject::LoadAssetAsync(IZephAsyncRequestFinished& caller) const {
    AssetBundles::GetBundle(bundleID).LoadAssetAsync(*this, caller);
}

int ZephBundleObject::GetHashCode() const {
    const std::size_t guidHash = guid && !guid->empty() ? std::hash<std::string>()(*guid) : 0;
    return 1 ^ static_cast<int>(guidHash) ^ static_cast<int>(fileID ^ fileID >> 32);
}

std::string ZephBundleObject::ToString() const {
    return Format("GUID: {0}, FileID: {1}, BundleID: {2}", guid.value_or(""), fileID, bundleID);
}

void ZephBundleObject::AppendTo(FastString& text) const {
    text.Append(std::string_view(Key()));
}

bool ZephBundleObjectHelper::IsValid(const ZephBundleObject* reference) {
    return reference && reference->Manifest();
}

} // namespace Zeph
