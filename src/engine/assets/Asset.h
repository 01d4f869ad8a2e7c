#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Lasting.h"

namespace Engine {

/// A field that holds a shared asset, or none. In data it is the asset's resource path.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    /// An asset that was made at run time, and so has no path.
    Asset(std::shared_ptr<T> made) : asset(std::move(made)) {}

    /// Loads it; throws DataError when there is none. The empty path gives none.
    explicit Asset(std::string_view resourcePath) {
        if (resourcePath.empty()) return;
        path = std::make_shared<const std::string>(resourcePath);
        asset = Resources::Load<T>(*path);
        if (!asset) throw DataError("unknown " + std::string(TypeOf<T>().Name) + " \"" + *path + '"');
    }

    const std::string& Path() const { return path ? *path : Enduring<NoPath>().Path; }
    T* Get() const { return asset.get(); }
    const std::shared_ptr<T>& Shared() const { return asset; }
    explicit operator bool() const { return asset != nullptr; }

    /// Throws NullReferenceError when there is none.
    T& operator*() const {
        if (!asset) throw NullReferenceError();
        return *asset;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Asset& left, const Asset& right) { return left.asset == right.asset; }

private:
    /// The path of every asset that has none, which outlives them all.
    struct NoPath {
        const std::string Path;
    };

    /// Shared, so that a copy allocates nothing.
    std::shared_ptr<const std::string> path;
    std::shared_ptr<T> asset;
};

template <class T>
struct TypeTraits<Asset<T>> {
    static void Describe(TypeInfo& type) {
        type.Kind = TypeKind::Asset;
        type.Path = [](const void* asset) -> const std::string& { return static_cast<const Asset<T>*>(asset)->Path(); };
        type.SetPath = [](void* asset, std::string_view path) { *static_cast<Asset<T>*>(asset) = Asset<T>(path); };
    }
};

} // namespace Engine
