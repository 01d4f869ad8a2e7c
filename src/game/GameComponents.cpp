#include "game/GameComponents.h"

#include "framework/FrameworkComponents.h"
#include "game/Sylva.h"

namespace Sylva {

void RegisterGameComponents() {
    RegisterFrameworkComponents();
}

} // namespace Sylva
