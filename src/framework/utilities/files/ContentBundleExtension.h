#pragma once

#include "engine/assets/AssetBundle.h"
#include "framework/Zeph.h"

namespace Zeph::ContentBundleExtension {

/// Loads an asset from the bundle and waits for it; null when there is none. The name defaults to that of the type.
template <class T>
std::shared_ptr<T> Load(const AssetBundle& bundle, std::string_view name = T::TypeName) {
    return bundle.LoadAssetAsync(std::string(name)).WaitForCompletion().As<T>();
}

} // namespace Zeph::ContentBundleExtension
