#pragma once

#include "engine/assets/LoadHandle.h"
#include "engine/scene/Component.h"
#include "framework/content/assetbundle/FastTexture2DManager.h"
#include "framework/content/assetbundle/ZephBundleObject.h"

// The places where tools that build, download or unload bundles plug in.
namespace Zeph {

/// Names the objects that go into a bundle.
class IAssetBundleCreator {
public:
    virtual ~IAssetBundleCreator() = default;
    virtual std::vector<ZephBundleObject> GetAssetBundleObjects(int bundleID) = 0;
};

/// May change what goes into each bundle, just before they are built.
class IAssetBundlePrebuilder {
public:
    virtual ~IAssetBundlePrebuilder() = default;
    virtual void OnAssetbundlePrebuild(std::map<std::string, std::vector<ZephBundleObject>>& objectsByBundle) = 0;
};

/// A screen that downloads bundles.
class IAssetBundleDownloadingGUI {
public:
    virtual ~IAssetBundleDownloadingGUI() = default;
    virtual Routine DownloadAssetBundles() = 0;
};

/// The game's say on whether downloads may start.
struct DownloadDependency {
    class IDownloadDependency : public virtual Referable {
    public:
        virtual bool Met() = 0;
    };

    static bool Met() { return InterfaceInstance && InterfaceInstance->Met(); }

    static inline Ref<IDownloadDependency> InterfaceInstance;
};

/// Assigns a scene object to a bundle.
class ZephBundleComponentObject final : public Component {
public:
    static constexpr std::string_view TypeName = "ZephBundleComponentObject";

    static void Describe(Fields<ZephBundleComponentObject>& fields) {
        fields.Add("BundleID", &ZephBundleComponentObject::BundleID);
    }

    int BundleID = 0;
};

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
