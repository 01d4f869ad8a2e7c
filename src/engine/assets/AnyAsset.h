#pragma once

#include "engine/base/Fields.h"

#include <typeinfo>

namespace Engine {

/// The base of the assets that are found by label, and so must be asked at run time what they are.
class DataAsset {
public:
    virtual ~DataAsset() = default;
};

/// A loaded asset of any type, or none.
class AnyAsset {
public:
    AnyAsset() = default;

    template <class T>
    AnyAsset(std::shared_ptr<T> loaded) : asset(loaded), type(&TypeOf<T>()) {
        if constexpr (std::derived_from<T, DataAsset>) data = loaded.get();
    }

    explicit operator bool() const { return asset != nullptr; }

    template <class T>
    bool Is() const {
        return asset && type == &TypeOf<T>();
    }

    /// Null for none. Throws std::bad_cast when the asset is of another type.
    template <class T>
    std::shared_ptr<T> As() const {
        if (asset && !Is<T>()) throw std::bad_cast();
        return std::static_pointer_cast<T>(asset);
    }

    /// A data asset as one of its interfaces; null when it does not have that one.
    template <class Interface>
    Interface* Implementing() const {
        return dynamic_cast<Interface*>(data);
    }

private:
    std::shared_ptr<void> asset;
    const TypeInfo* type = nullptr;
    DataAsset* data = nullptr;
};

} // namespace Engine
