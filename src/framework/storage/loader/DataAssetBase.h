#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"
#include "engine/base/Lasting.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/storage/InstanceSlot.h"

namespace Zeph {

/// Finds data assets among the built-in resources. An empty name stands for the name of the type.
namespace DataAssetHelper {

template <class T>
bool AssetExists(std::string_view name = {}) {
    return Resources::Load<T>(name.empty() ? T::TypeName : name) != nullptr;
}

/// A new, empty asset stands in for a missing one.
template <class T>
std::shared_ptr<T> CreateOrLoadInstance(std::string_view name = {}) {
    if (name.empty()) name = T::TypeName;
    if (std::shared_ptr<T> asset = Resources::Load<T>(name)) return asset;
    ZephLogger::LogFormat("Creating an instance of {0}", name);
    return std::make_shared<T>();
}

} // namespace DataAssetHelper

/// The base of a settings class T whose one object is the built-in asset named after it.
template <class T>
class DataAssetBase {
public:
    static T& Instance() {
        Preload();
        if (!Cached()) throw NullReferenceError();
        return *Cached();
    }

    /// Puts another asset in the place of the built-in one. The one load, if it is still to come, replaces it.
    static void SetInstance(std::shared_ptr<T> asset) { Cached() = std::move(asset); }

    static void Preload() {
        if (Statics().hasInstance) return;
        Cached() = DataAssetHelper::CreateOrLoadInstance<T>();
        Statics().hasInstance = true;
    }

    static bool AssetExists() { return DataAssetHelper::AssetExists<T>(); }

private:
    static std::shared_ptr<T>& Cached() { return InstanceSlot<T>(); }

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        bool hasInstance = false;
    };
    static Static& Statics() { return Engine::Lasting<Static>(); }
};

} // namespace Zeph
