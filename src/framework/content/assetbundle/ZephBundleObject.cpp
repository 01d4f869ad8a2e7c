/*
 * Holds the identity of a bundle object and passes loading on to its bundle. The cache key and the
 * manifest entry are worked out when first needed and remembered in mutable members, even on a
 * const reference. Whatever changes the GUID, file id or bundle id has to end in ReCache, or the
 * old object would still be found.
 */
#include "framework/content/assetbundle/ZephBundleObject.h"

#include "engine/base/Format.h"
#include "framework/content/assetbundle/ZephBundle.h"
#include "framework/utilities/text/FastString.h"

namespace Zeph {

void ZephBundleObject::Describe(Fields<ZephBundleObject>& fields) {
    // Changes made through the described fields bypass the setters, so they need their own call to
    // ReCache.
    fields.Add("m_GUID", &ZephBundleObject::m_GUID).Tag(10).OnChange(&ZephBundleObject::ReCache);
    fields.Add("m_FileID", &ZephBundleObject::m_FileID).Tag(15).OnChange(&ZephBundleObject::ReCache);
    fields.Add("m_BundleID", &ZephBundleObject::m_BundleID).Tag(20).OnChange(&ZephBundleObject::ReCache);
}

template <class T>
void ZephBundleObject::Change(T& field, T value) {
    // An equal value keeps the remembered key and entry.
    if (field == value) return;
    field = std::move(value);
    ReCache();
}

void ZephBundleObject::SetGUID(std::optional<std::string> value) {
    Change(m_GUID, std::move(value));
}

void ZephBundleObject::SetFileID(std::int64_t value) {
    Change(m_FileID, value);
}

void ZephBundleObject::SetBundleID(int value) {
    Change(m_BundleID, value);
}

const std::string& ZephBundleObject::Key() const {
    // The underscore keeps a built key from being empty, so empty can mean "not built yet". GUID
    // "ab" with file id 5 gives "ab_5".
    if (m_Key.empty()) m_Key = Format("{0}_{1}", m_GUID.value_or(""), m_FileID);
    return m_Key;
}

const ZephBundleManifestEntry* ZephBundleObject::Manifest() const {
    // A miss stays null and is therefore looked up again, and logged again if there is a GUID, at
    // the next call.
    if (!m_Manifest) m_Manifest = bundle().GetManifestEntry(*this);
    return m_Manifest;
}

void ZephBundleObject::ReCache() {
    m_Key.clear();
    m_Manifest = nullptr;
}

ZephBundle& ZephBundleObject::bundle() const {
    return AssetBundles::GetBundle(m_BundleID);
}

AnyAsset ZephBundleObject::LoadAnyAsset() const {
    return bundle().LoadAsset(*this);
}

void ZephBundleObject::LoadAssetAsync(IZephAsyncRequestFinished& caller) const {
    bundle().LoadAssetAsync(*this, caller);
}

int ZephBundleObject::GetHashCode() const {
    const std::size_t guidHash = m_GUID && !m_GUID->empty() ? std::hash<std::string>()(*m_GUID) : 0;
    // Folds the upper half of the file id into the lower; the shift binds tighter than the XOR.
    // The bundle id is left out, as it is in operator==, so that equal references hash alike.
    return 1 ^ static_cast<int>(guidHash) ^ static_cast<int>(m_FileID ^ m_FileID >> 32);
}

std::string ZephBundleObject::ToString() const {
    return Format("GUID: {0}, FileID: {1}, BundleID: {2}", m_GUID.value_or(""), m_FileID, m_BundleID);
}

void ZephBundleObject::AppendTo(FastString& text) const {
    text.Append(std::string_view(Key()));
}

bool ZephBundleObjectHelper::IsValid(const ZephBundleObject* reference) {
    return reference && reference->Manifest();
}

} // namespace Zeph
