/*
 * Hands three scene component types to ComponentTypes in one call; a further script joins by being
 * added to that list.
 */
#include "framework/utilities/UtilityComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/utilities/scene/ParticleTimescalePlayer.h"
#include "framework/utilities/scene/Rotator.h"
#include "framework/utilities/scene/SortEdit.h"

namespace Zeph {

void RegisterUtilityComponents() {
    ComponentTypes::Register<Rotator, ParticleTimescalePlayer, SortEdit>();
}

} // namespace Zeph
