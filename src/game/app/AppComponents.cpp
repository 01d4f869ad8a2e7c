/*
 * Registers the five behaviours of the logo, loading and story scenes in one call, which has to
 * precede loading those scenes.
 */
#include "game/app/AppComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/app/LoadingGUIInternal.h"
#include "game/app/Logo.h"
#include "game/app/StoryControllers.h"
#include "game/tables/LevelInfo.h"

namespace Sylva {

void RegisterAppComponents() {
    ComponentTypes::Register<IntroController, LevelInfo, LoadingGUIInternal, Logo, OutroController>();
}

} // namespace Sylva
