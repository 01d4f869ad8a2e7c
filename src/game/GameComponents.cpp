#include "game/GameComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/FrameworkComponents.h"
#include "game/Sylva.h"
#include "game/level/Daybreak.h"

namespace Sylva {

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    ComponentTypes::Register<Daybreak>();
}

} // namespace Sylva
