#pragma once

#include "engine/assets/AnyAsset.h"
#include "engine/assets/LoadHandle.h"

namespace Engine {

/// The bytes of a file that the engine does not decode by itself.
struct TextAsset {
    static constexpr std::string_view TypeName = "TextAsset";

    std::vector<std::uint8_t> Bytes;
};

/// Many files packed into one. A file named "….ogg" loads as an AudioClip, and any other as a TextAsset.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    /// Each file's content by its path.
    using Files = std::map<std::string, std::string, std::less<>>;

    /// The content of a bundle file: a signature, then for each file its path and its bytes, each after its length.
    static std::string Pack(const Files& files);

    /// Null, with an error in the log, when the file is missing or damaged.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);

    /// Throws DataError when the bundle has no such file.
    AnyAsset LoadAsset(std::string_view path) const;
    LoadHandle<AnyAsset> LoadAssetAsync(std::string path) const;

private:
    Files files;
};

} // namespace Engine
