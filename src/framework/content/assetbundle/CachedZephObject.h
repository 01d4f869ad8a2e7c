#pragma once

#include "engine/assets/AssetBundle.h"
#include "framework/content/assetbundle/FastTexture2DManager.h"
#include "framework/content/assetbundle/ZephBundle.h"
#include "framework/runtime/callbackmanager/CallbackReceiver.h"
#include "framework/runtime/collections/BufferedList.h"

namespace Zeph {

/// One object of the bundle cache: new, loading or loaded, with the callers who wait for it.
class CachedZephObject final : public CallbackReceiver, public IFastTexture2DCallback {
public:
    enum { MID_WAIT_FOR_REQUEST };

    bool IsLoaded() const { return isLoaded; }
    bool IsLoading() const { return isLoading; }

    void AddCaller(IZephAsyncRequestFinished& caller);

    /// Every path of a load ends in `Notify`: what cannot be loaded is logged and answered with none.
    void StartAsyncRequest(ZephBundle& source, const ZephBundleObject& reference);

    /// Fills `Object` from the bundle file on the spot. It does not count as loaded for asynchronous callers.
    void LoadNow(ZephBundle& source, const ZephBundleManifestEntry& entry);

    void WaitForRequest();

    /// Keeps the result and tells it to each waiting caller that is still alive, in the order they asked.
    void Notify(AnyAsset result);

    /// Stops the polling of a bundle request.
    void Cancel() { WaitForRequestToken.Cancel(); }

    void OnCallback(int, float) override { WaitForRequest(); }
    void OnFastTexture2DFinished(const FastTexture2DManager::FastTexture2D& texture) override;

    AnyAsset Object;
    bool isEligibleToUnloadOnLoad = false;

private:
    void NotifyWhenDone(const LoadHandle<AnyAsset>& handle);

    // What is being loaded.
    ZephBundle* bundle = nullptr;
    ZephBundleObject bundleObject;
    std::optional<LoadHandle<AnyAsset>> asyncRequest;
    std::shared_ptr<BufferedList<Ref<IZephAsyncRequestFinished>>> callbacks;
    Token WaitForRequestToken{this};
    bool isLoaded = false;
    bool isLoading = false;
};

} // namespace Zeph
