#pragma once

#include "framework/runtime/behaviours/StrippableAttribute.h"
#include "framework/storage/loader/DataAssetBase.h"

namespace Engine {
struct Sprite;
class Texture;
} // namespace Engine

namespace Zeph {

enum class ZephBundleObjectType { FastTexture, Audio };
enum class ZephBundleLoadType { Resources, StreamingAssets, Assetbundle, Documents, Catalog };
enum class TextureLoadType { Texture, Normal };
enum class SpriteMeshType { FullRect, Tight };

inline auto EnumNames(ZephBundleObjectType) {
    return std::to_array<std::string_view>({"FastTexture", "Audio"});
}

inline auto EnumNames(ZephBundleLoadType) {
    return std::to_array<std::string_view>({"Resources", "StreamingAssets", "Assetbundle", "Documents", "Catalog"});
}

/// Tells the editor what kind of object a reference field may point to; any kind when it is null.
struct ZephBundleObjectTypeAttribute : StrippableAttribute {
    TypeGetter AllowedType = nullptr;
};

/// The geometry of a picture in the manifest.
struct ZephBundleManifestSpriteEntry {
    static constexpr std::string_view TypeName = "ZephBundleManifestSpriteEntry";
    static void Describe(Fields<ZephBundleManifestSpriteEntry>& fields);

    ZephBundleManifestSpriteEntry() = default;
    explicit ZephBundleManifestSpriteEntry(const Sprite& sprite);
    explicit ZephBundleManifestSpriteEntry(std::shared_ptr<Texture> texture);

    std::string ToString() const;

    Rect rect;
    Rect textureRect;
    Vector2 pivot{0};
    float pixelsPerUnit = 0;
    int extrude = 0;
    SpriteMeshType meshType = SpriteMeshType::FullRect;
    Vector4 border{0};
    std::optional<std::vector<Vector3>> vertices;
    std::optional<std::vector<int>> triangles;
};

/// How, and from where, one object is loaded.
struct ZephBundleManifestEntry {
    static constexpr std::string_view TypeName = "ZephBundleManifestEntry";
    static void Describe(Fields<ZephBundleManifestEntry>& fields);

    bool IsReferenced = false;
    std::uint64_t TimeCreated = 0;
    std::optional<std::string> GUID;
    std::int64_t FileID = 0;
    ZephBundleObjectType ObjectType = ZephBundleObjectType::FastTexture;
    ZephBundleLoadType LoadType = ZephBundleLoadType::Resources;
    Zeph::TextureLoadType TextureLoadType = Zeph::TextureLoadType::Texture;
    std::optional<std::string> Path;
    std::optional<ZephBundleManifestSpriteEntry> Sprite;
    std::optional<std::vector<std::string>> Labels;
};

/// Lists every object that the bundles hold.
struct ZephBundleManifest {
    static constexpr std::string_view TypeName = "ZephBundleManifest";
    static void Describe(Fields<ZephBundleManifest>& fields);

    /// Throws `DataError` for an entry without a GUID, and for two entries of one GUID and file id.
    void FillDictionary();

    std::vector<std::shared_ptr<ZephBundleManifestEntry>> Entries;

    /// By GUID, then by file id.
    std::map<std::string, std::map<std::int64_t, std::shared_ptr<ZephBundleManifestEntry>>> EntriesDictionary;
};

/// The data asset that carries the game's manifest.
struct ZephBundleManifestStore : DataAssetBase<ZephBundleManifestStore> {
    static constexpr std::string_view TypeName = "ZephBundleManifestStore";
    static void Describe(Fields<ZephBundleManifestStore>& fields);

    ZephBundleManifest Manifest;
};

namespace ByteSerializerRegistration20 {

/// Registers the manifest's records and `ZephBundleObject`.
void _RegisterAsSerializer();

} // namespace ByteSerializerRegistration20
} // namespace Zeph
