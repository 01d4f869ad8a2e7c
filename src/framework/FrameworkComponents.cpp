#include "framework/FrameworkComponents.h"

#include "engine/EngineComponents.h"
#include "framework/Zeph.h"
#include "framework/runtime/RuntimeComponents.h"

namespace Zeph {

void RegisterFrameworkComponents() {
    RegisterEngineComponents();
    RegisterRuntimeComponents();
}

} // namespace Zeph
