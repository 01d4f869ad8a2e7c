/*
 * Writes and reads one layout: a signature, then two chunks for each file, its path and its
 * content. Packing appends the chunks to a string, and loading cuts them off the front of a
 * shrinking view until nothing is left. The map filled that way is what assets are later looked up
 * in, and their bytes are copied out of it.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Format.h"

#include <fstream>

namespace Engine {
namespace {

constexpr std::string_view Signature = "BUNDLE1\n";
constexpr std::size_t LengthSize = 4;

void PutChunk(std::string& packed, std::string_view chunk) {
    for (std::size_t i = 0; i < LengthSize; ++i) {
        // Low byte first: a chunk of 300 bytes gets the length bytes 44, 1, 0, 0.
        packed += static_cast<char>(chunk.size() >> 8 * i);
    }
    packed += chunk;
}

std::string_view Take(std::string_view& rest, std::size_t size) {
    if (size > rest.size()) throw DataError("it is cut short");
    // Both views point into the caller's buffer, which must outlive them.
    return std::exchange(rest, rest.substr(size)).substr(0, size);
}

std::string_view TakeChunk(std::string_view& rest) {
    const std::string_view length = Take(rest, LengthSize);
    std::size_t size = 0;
    for (std::size_t i = 0; i < LengthSize; ++i) {
        // Without the unsigned cast, a length byte of 128 or more could be sign-extended and set
        // all the higher bits.
        size |= std::size_t{static_cast<std::uint8_t>(length[i])} << 8 * i;
    }
    return Take(rest, size);
}

} // namespace

std::string AssetBundle::Pack(const Files& files) {
    std::string packed(Signature);
    for (const auto& [path, content] : files) {
        PutChunk(packed, path);
        PutChunk(packed, content);
    }
    return packed;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    try {
        std::ifstream stream(path, std::ios::binary);
        if (!stream) throw DataError("it cannot be opened");
        const std::string packed(std::istreambuf_iterator<char>(stream), {});

        std::string_view rest = packed;
        if (Take(rest, Signature.size()) != Signature) throw DataError("it is not a bundle");
        auto bundle = std::make_shared<AssetBundle>();
        while (!rest.empty()) {
            const std::string_view name = TakeChunk(rest);
            // The name is taken in its own statement because the evaluation order of arguments is
            // unspecified. For a repeated name, emplace keeps the first content.
            bundle->files.emplace(name, TakeChunk(rest));
        }
        return bundle;
    } catch (const std::exception& error) {
        Log::Error(Format("The bundle {0} cannot be loaded: {1}", path, error.what()));
        return nullptr;
    }
}

AnyAsset AssetBundle::LoadAsset(std::string_view path) const {
    const auto found = files.find(path);
    if (found == files.end()) throw DataError(Format("The bundle has no file {0}", path));
    std::vector<std::uint8_t> bytes(found->second.begin(), found->second.end());
    if (path.ends_with(".ogg")) return std::make_shared<AudioClip>(std::move(bytes));
    return std::make_shared<TextAsset>(TextAsset{std::move(bytes)});
}

LoadHandle<AnyAsset> AssetBundle::LoadAssetAsync(std::string path) const {
    // The load may run a frame later, so it shares ownership of the bundle, which must already
    // belong to a shared_ptr.
    return LoadHandle<AnyAsset>([bundle = shared_from_this(), path] { return bundle->LoadAsset(path); });
}

} // namespace Engine
