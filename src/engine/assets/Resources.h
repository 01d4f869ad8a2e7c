#pragma once

#include "engine/base/Event.h"
#include "engine/base/Json.h"

/// The baked assets, by their path below the assets folder. A path that is absolute or contains ".." is never found.
namespace Engine::Resources {

// Files, named with their extension.

bool Exists(std::string_view file);
std::optional<std::string> ReadText(std::string_view file);
std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view file);
/// Where the file lies on disk, for those who stream it; empty when there is none, or when its name is provided.
std::string Locate(std::string_view file);
/// The files anywhere below a folder, sorted, each named from the assets folder on.
std::vector<std::string> List(std::string_view folder);
/// Serves these bytes under that name from now on, in the place of any file.
void Provide(std::string file, std::string content);

/// Reads "PATH.json" strictly into a new record; null when there is no such file.
std::shared_ptr<void> ReadRecord(const TypeInfo& type, std::string_view path);
/// What an earlier call with this type and path has made, or else what make gives.
std::shared_ptr<void> Cached(const TypeInfo& type, std::string_view path,
                             std::shared_ptr<void> (*make)(std::string_view));

/// The one T of that path, or null. It comes from `T::Load(path)` or, for a type without that, from "PATH.json".
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Cached(TypeOf<T>(), path, [](std::string_view wanted) -> std::shared_ptr<void> {
        if constexpr (requires { T::Load(wanted); }) {
            return T::Load(wanted);
        } else {
            return ReadRecord(TypeOf<T>(), wanted);
        }
    }));
}

/// Forgets the loaded assets that nothing else holds.
void ReleaseUnused();
/// Raised by ReleaseUnused, for those who keep caches of their own.
Event<>& Released();

} // namespace Engine::Resources
