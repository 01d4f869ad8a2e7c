#include "framework/FrameworkComponents.h"

#include "engine/EngineComponents.h"
#include "framework/Zeph.h"
#include "framework/content/ContentComponents.h"
#include "framework/content/audio/SoundComponents.h"
#include "framework/content/uitools/UIToolsComponents.h"
#include "framework/runtime/RuntimeComponents.h"
#include "framework/services/ServiceComponents.h"
#include "framework/utilities/UtilityComponents.h"

namespace Zeph {

void RegisterFrameworkComponents() {
    RegisterEngineComponents();
    RegisterRuntimeComponents();
    RegisterUtilityComponents();
    RegisterUIToolsComponents();
    RegisterSoundComponents();
    RegisterContentComponents();
    RegisterServiceComponents();
}

} // namespace Zeph
