#pragma once

#include "engine/assets/AnyAsset.h"
#include "engine/assets/LoadHandle.h"
#include "engine/scene/Component.h"
#include "framework/content/assetbundle/FastTexture2DManager.h"

namespace Zeph {

/// A component that uses a loaded object.
struct SceneReference {
    int sceneIndex = 0;
    Ref<Component> component;
};

/// A loaded object with its users. Its operations do nothing, since loaded objects stay for the whole run.
struct LoadedObject {
    void Unload() {}
    void OnSceneUnloaded(int /*index*/) {}
    void AddReference(Component&, int /*sceneIndex*/) {}
    void RemoveReference(Component&) {}

    AnyAsset Object;
    std::optional<LoadHandle<AnyAsset>> asyncRequest;
    bool isEligibleToUnloadOnLoad = false;
    std::function<void(const FastTexture2DManager::FastTexture2D&)> fast2dRequest = [](const auto&) {};
    bool hasfast2dRequest = false;
    std::optional<FastTexture2DManager::FastTexture2D> fastTexture;
    std::vector<SceneReference> References;
};

} // namespace Zeph
