#pragma once

#include "engine/assets/AnyAsset.h"
#include "framework/Zeph.h"

namespace Zeph {

class FastString;
class ZephBundle;
struct ZephBundleManifestEntry;

/// Hears that a requested object has been loaded, or could not be.
class IZephAsyncRequestFinished : public virtual Referable {
public:
    virtual void OnZephAsyncRequestFinished(const AnyAsset& object) = 0;
};

/// Points to a picture or a sound without holding it. The GUID and the file id are its identity.
class ZephBundleObject {
public:
    static constexpr std::string_view TypeName = "ZephBundleObject";
    static void Describe(Fields<ZephBundleObject>& fields);

    /// The file id of an asset's main object.
    static constexpr std::int64_t DefaultFileID = 21300000;

    ZephBundleObject() = default;
    explicit ZephBundleObject(std::string guid) : m_GUID(std::move(guid)) {}

    const std::optional<std::string>& GUID() const { return m_GUID; }
    std::int64_t FileID() const { return m_FileID; }
    int BundleID() const { return m_BundleID; }
    void SetGUID(std::optional<std::string> value);
    void SetFileID(std::int64_t value);
    void SetBundleID(int value);

    /// "GUID_FileID", under which the loaded object is cached.
    const std::string& Key() const;

    /// Null, with an error in the log, when the manifest does not list the object.
    const ZephBundleManifestEntry* Manifest() const;

    /// Forgets the key and the manifest entry.
    void ReCache();

    /// Null when the object cannot be loaded. Throws `std::bad_cast` when it is not a T.
    template <class T>
    std::shared_ptr<T> LoadAsset() const {
        return LoadAnyAsset().As<T>();
    }

    /// The caller is told once, unless it is destroyed first; at once when the object is already loaded.
    void LoadAssetAsync(IZephAsyncRequestFinished& caller) const;

    /// Does nothing: a loaded object stays for the whole run.
    void Unload() const {}

    bool operator==(const ZephBundleObject& other) const {
        return m_GUID == other.m_GUID && m_FileID == other.m_FileID;
    }
    bool Equals(const ZephBundleObject& other) const { return *this == other; }
    int GetHashCode() const;
    std::string ToString() const;

    /// Appends the key.
    void AppendTo(FastString& text) const;

private:
    ZephBundle& bundle() const;
    AnyAsset LoadAnyAsset() const;

    template <class T>
    void Change(T& field, T value);

    std::optional<std::string> m_GUID;
    std::int64_t m_FileID = DefaultFileID;
    int m_BundleID = 0;
    mutable std::string m_Key;
    mutable const ZephBundleManifestEntry* m_Manifest = nullptr;
};

namespace ZephBundleObjectHelper {

/// Whether there is a reference and the manifest lists its object.
bool IsValid(const ZephBundleObject* reference);

} // namespace ZephBundleObjectHelper
} // namespace Zeph
