#include "framework/content/assetbundle/CachedZephObject.h"

#include "engine/assets/Catalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "framework/runtime/poolmanager/BufferedListPool.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/files/PathHelper.h"

namespace Zeph {
namespace {

using CallerPool = BufferedListPool<Ref<IZephAsyncRequestFinished>>;

AnyAsset ResultOf(const LoadHandle<AnyAsset>& handle) {
    if (handle.Error()) Guarded([&] { std::rethrow_exception(handle.Error()); });
    return handle.Result();
}

/// Loads what lies neither in the bundle file nor in the catalog.
AnyAsset LoadLoose(const ZephBundleManifestEntry& entry) {
    const std::string path = entry.Path.value_or("");
    const bool isAudio = entry.ObjectType == ZephBundleObjectType::Audio;
    if (entry.LoadType == ZephBundleLoadType::Resources) {
        const AnyAsset asset = isAudio ? AnyAsset(Resources::Load<AudioClip>(path)) : Resources::Load<Sprite>(path);
        if (!asset) throw DataError("There is no resource " + path);
        return asset;
    }

    const bool isDocument = entry.LoadType == ZephBundleLoadType::Documents;
    const std::string folder = isDocument ? PathHelper::Documents() : PathHelper::StreamingAssetsFolder() + '/';
    std::vector<std::uint8_t> file = FileHelper::ReadAllBytes(folder + path);
    if (isAudio) return std::make_shared<AudioClip>(std::move(file));
    return FastTexture2DManager::CreateFastTexture2DSync(file);
}

} // namespace

void CachedZephObject::AddCaller(IZephAsyncRequestFinished& caller) {
    if (!callbacks) callbacks = CallerPool::Get();
    callbacks->Add(caller);
}

void CachedZephObject::StartAsyncRequest(ZephBundle& source, const ZephBundleObject& reference) {
    isLoaded = false;
    isLoading = true;
    bundle = &source;
    bundleObject = reference;
    const ZephBundleManifestEntry* entry = bundleObject.Manifest();
    if (!entry) return Notify({});

    const std::string path = entry->Path.value_or("");
    const bool isTexture = entry->ObjectType == ZephBundleObjectType::FastTexture;
    if (entry->LoadType == ZephBundleLoadType::Catalog) {
        NotifyWhenDone(Catalog::LoadAssetAsync(path));
    } else if (entry->LoadType == ZephBundleLoadType::Assetbundle) {
        const AssetBundle* file = bundle->Bundle();
        if (!file) return Notify({});
        asyncRequest = file->LoadAssetAsync(path);
        WaitForRequestToken = CallbackManager::OnUpdate(this, MID_WAIT_FOR_REQUEST, /*unscaled*/ true);
    } else if (entry->LoadType == ZephBundleLoadType::StreamingAssets && isTexture) {
        FastTexture2DManager::CreateFastTexture2D(path, *this);
    } else {
        NotifyWhenDone(LoadHandle<AnyAsset>([entry] { return LoadLoose(*entry); }));
    }
}

void CachedZephObject::LoadNow(ZephBundle& source, const ZephBundleManifestEntry& entry) {
    const AssetBundle* file = source.Bundle();
    if (!file) return;
    Guarded([&] {
        const AnyAsset asset = file->LoadAsset(entry.Path.value_or(""));
        const bool isPicture = entry.LoadType == ZephBundleLoadType::StreamingAssets && asset.Is<TextAsset>();
        Object = isPicture ? FastTexture2DManager::CreateFastTexture2DSync(asset.As<TextAsset>()->Bytes) : asset;
    });
}

void CachedZephObject::WaitForRequest() {
    if (!asyncRequest || !asyncRequest->IsDone()) return;
    Cancel();
    const AnyAsset asset = ResultOf(*std::exchange(asyncRequest, std::nullopt));
    if (bundleObject.Manifest()->ObjectType == ZephBundleObjectType::FastTexture && asset.Is<TextAsset>()) {
        FastTexture2DManager::CreateFastTexture2D(asset.As<TextAsset>()->Bytes, *this);
    } else {
        Notify(asset);
    }
}

void CachedZephObject::OnFastTexture2DFinished(const FastTexture2DManager::FastTexture2D& texture) {
    Notify(texture.NativeTexture);
}

void CachedZephObject::NotifyWhenDone(const LoadHandle<AnyAsset>& handle) {
    // Cache entries live for the whole run.
    handle.OnCompleted([this](const LoadHandle<AnyAsset>& done) { Notify(ResultOf(done)); });
}

void CachedZephObject::Notify(AnyAsset result) {
    Object = result;
    isLoaded = true;
    isLoading = false;

    // The list is taken first, so that a caller who asks again from its callback starts a list of its own.
    const auto waiting = std::exchange(callbacks, nullptr);
    if (!waiting) return;
    for (const Ref<IZephAsyncRequestFinished>& caller : *waiting) {
        if (caller) Guarded([&] { caller->OnZephAsyncRequestFinished(result); });
    }
    CallerPool::Release(waiting);
}

} // namespace Zeph
