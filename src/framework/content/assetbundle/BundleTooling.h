#pragma once

#include "engine/tasks/Routine.h"
#include "framework/content/assetbundle/ZephBundleObject.h"

// The places where tools that build or download bundles plug in.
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

} // namespace Zeph
