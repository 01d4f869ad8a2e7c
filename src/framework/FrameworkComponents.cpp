#include "framework/FrameworkComponents.h"

#include "engine/EngineComponents.h"
#include "framework/Zeph.h"

namespace Zeph {

void RegisterFrameworkComponents() {
    RegisterEngineComponents();
}

} // namespace Zeph
