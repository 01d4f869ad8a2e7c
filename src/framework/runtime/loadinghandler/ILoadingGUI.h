#pragma once

#include "engine/tasks/Routine.h"
#include "framework/Zeph.h"

#include <string_view>

namespace Zeph {

/// The screen that covers a scene switch: a component on a root object of the loading scene.
class ILoadingGUI : public virtual Referable {
public:
    /// Runs to its end while the old scene is still the active one.
    virtual Routine Initialize() = 0;
    virtual void OnProgressChanged(float progress, std::string_view name) = 0;
    /// Runs to its end once the new scene is active, before the loading scene goes.
    virtual Routine OnFinish() = 0;
};

} // namespace Zeph
