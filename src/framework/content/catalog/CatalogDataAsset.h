#pragma once

#include "engine/assets/Catalog.h"
#include "engine/base/Format.h"
#include "framework/content/catalog/CatalogHandleExtensions.h"
#include "framework/storage/InstanceSlot.h"

namespace Zeph {

/// An asset that makes itself known before it is needed.
class IAsyncPreload {
public:
    virtual ~IAsyncPreload() = default;

    /// Loads the asset from the catalog.
    virtual Task<> Preload() = 0;

    /// Takes an asset that is already loaded.
    virtual void Preload(const AnyAsset& instance) = 0;
};

/// Hears that all configuration assets have been preloaded.
class ICatalogLoadFinished {
public:
    virtual ~ICatalogLoadFinished() = default;
    virtual void OnLoadFinished() = 0;
};

/// The base of a settings class T whose one object lies in the catalog, at the address of its type name.
template <class T>
class CatalogDataAsset : public DataAsset, public IAsyncPreload, public ICatalogLoadFinished {
public:
    /// Null, with an error in the log, until the asset has been preloaded.
    static T* Instance() {
        if (!IsInitialized()) {
            Log::Error(Format("{0} is not loaded. Data assets from the catalog must be preloaded.", T::TypeName));
        }
        return InstanceSlot<T>().get();
    }

    static bool IsInitialized() { return InstanceSlot<T>() != nullptr; }

    /// Loads the asset on the spot if it is not there yet, and hands it over.
    static void Load(const std::function<void(T*)>& onFinish = nullptr) {
        if (!IsInitialized()) InstanceSlot<T>() = StartLoad().WaitForCompletion();
        if (onFinish) onFinish(InstanceSlot<T>().get());
    }

    Task<> Preload() override {
        const auto handle = StartLoad();
        co_await CatalogHandleExtensions::GetAwaiter(handle);
        InstanceSlot<T>() = handle.Result();
    }

    void Preload(const AnyAsset& instance) override { InstanceSlot<T>() = instance.As<T>(); }
    void OnLoadFinished() override {}

private:
    static LoadHandle<std::shared_ptr<T>> StartLoad() { return Catalog::LoadAssetAsync<T>(std::string(T::TypeName)); }
};

} // namespace Zeph
