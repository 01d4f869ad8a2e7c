/*
 * Serves files from two sources, contents provided in memory and files on disk, with the provided
 * ones taking precedence. Above that sits a cache of loaded assets, keyed by type and path, which
 * hands the same object to everyone who asks. All of it shares one lasting state, and entries stay
 * in the cache until a release finds them unused.
 */
#include "engine/assets/Resources.h"

#include "engine/base/Format.h"
#include "engine/platform/Paths.h"

#include <filesystem>
#include <fstream>

namespace Engine::Resources {
namespace {

struct State {
    std::map<std::string, std::string, std::less<>> provided;
    // The type is part of the key because one path may be loaded as several types, and the stored
    // void pointer is cast back by that type.
    std::map<std::pair<const TypeInfo*, std::string>, std::shared_ptr<void>> loaded;
    Event<> released;
};

bool StaysInside(std::string_view path) {
    // Refuses ".." anywhere, even inside a name such as "a..b". The empty path passes and means
    // the assets folder itself.
    return !path.starts_with('/') && path.find("..") == path.npos && path.find('\0') == path.npos;
}

std::string OnDisk(std::string_view path) {
    return Paths::ApplicationData() + '/' + std::string(path);
}

template <class Bytes>
std::optional<Bytes> Read(std::string_view file) {
    const auto& provided = Lasting<State>().provided;
    if (const auto found = provided.find(file); found != provided.end()) {
        return Bytes(found->second.begin(), found->second.end());
    }

    // Opening at the end makes the position the file's size. When Locate gives an empty path the
    // open fails, the position is -1, and the result is empty.
    std::ifstream stream(Locate(file), std::ios::binary | std::ios::ate);
    const std::streamsize size = stream.tellg();
    if (size < 0) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(size), 0);
    if (!stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

} // namespace

bool Exists(std::string_view file) {
    return Lasting<State>().provided.contains(file) || !Locate(file).empty();
}

std::optional<std::string> ReadText(std::string_view file) {
    return Read<std::string>(file);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view file) {
    return Read<std::vector<std::uint8_t>>(file);
}

std::string Locate(std::string_view file) {
    if (Lasting<State>().provided.contains(file)) return "";
    std::error_code ignored;
    const std::string path = OnDisk(file);
    return StaysInside(file) && std::filesystem::is_regular_file(path, ignored) ? path : "";
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(OnDisk(folder), ignored)) {
        // Cuts off the assets folder and its slash, so that the name can be passed back to the
        // reading functions.
        if (entry.is_regular_file(ignored)) files.insert(entry.path().string().substr(OnDisk("").size()));
    }
    for (const auto& [file, content] : Lasting<State>().provided) {
        // The added slash keeps "ui" from matching "uikit/a.png". A file that is both on disk and
        // provided appears once, because the set merges them.
        if (file.starts_with(std::string(folder) + '/')) files.insert(file);
    }
    return {files.begin(), files.end()};
}

void Provide(std::string file, std::string content) {
    // Assets already in the cache keep their old content; only later reads see the new bytes.
    Lasting<State>().provided[std::move(file)] = std::move(content);
}

std::shared_ptr<void> ReadRecord(const TypeInfo& type, std::string_view path) {
    const std::string file = std::string(path) + ".json";
    const std::optional<std::string> text = ReadText(file);
    if (!text) return nullptr;

    std::shared_ptr<void> record = type.Create();
    try {
        ReadJson(*text, type, record.get(), {.Strict = true});
    } catch (const DataError& error) {
        throw DataError(Format("{0}: {1}", file, error.what()));
    }
    return record;
}

std::shared_ptr<void> Cached(const TypeInfo& type, std::string_view path,
                             std::shared_ptr<void> (*make)(std::string_view)) {
    auto& loaded = Lasting<State>().loaded;
    const std::pair key(&type, std::string(path));
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;

    std::shared_ptr<void> asset = make(path);
    // A failed load is not remembered, so the next call tries again and can find a file provided
    // since.
    if (asset) loaded[key] = asset;
    return asset;
}

void ReleaseUnused() {
    // Letting one asset go can leave another unused.
    while (std::erase_if(Lasting<State>().loaded, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
    // Raised after the cache has let go, so listeners see the state that remains.
    Released()();
}

Event<>& Released() {
    return Lasting<State>().released;
}

} // namespace Engine::Resources
