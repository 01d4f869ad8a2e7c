#pragma once

#include <functional>
#include <string>

namespace Zeph::LoadingHandler {

/// Counts the preload components of one scene as they finish.
struct PreloadScene {
    bool KeepWaiting() const { return LoadedAssets < static_cast<float>(TotalAssets); }

    /// Reports the share of one component, not the running total.
    void OnAsyncCompleted() {
        ++LoadedAssets;
        if (OnProgressChanged) OnProgressChanged(1 / static_cast<float>(TotalAssets), Name);
    }

    int TotalAssets = 0;
    float LoadedAssets = 0;
    /// The waiter's to raise; the count never does.
    std::function<void()> OnFinished;
    std::string Name;
    std::function<void(float, std::string_view)> OnProgressChanged;
};

} // namespace Zeph::LoadingHandler
