#pragma once

#include "engine/base/Ref.h"
#include "framework/Zeph.h"

namespace Zeph {

/// The game's say on whether downloads may start.
struct DownloadDependency {
    class IDownloadDependency : public virtual Referable {
    public:
        virtual bool Met() = 0;
    };

    static bool Met() { return InterfaceInstance && InterfaceInstance->Met(); }

    static inline Ref<IDownloadDependency> InterfaceInstance;
};

} // namespace Zeph
