#pragma once

#include "framework/runtime/loadinghandler/IPreloadSingleton.h"

namespace Zeph {

/// Data that is read whole on first use, so that a scene switch never has to wait for it.
class PreloadedData : public IPreloadSingleton {
public:
    void Preload() override {}
    void AsyncPreload(std::function<void()> onfinish) override { onfinish(); }
    std::string Name() const override { return "loading"; }

    /// Whether the data file ships with the game.
    virtual bool InBuild() const { return true; }
};

} // namespace Zeph
