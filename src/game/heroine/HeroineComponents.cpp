/*
 * Hands six component types to the registry in two calls, the heroine's four and the camera's two;
 * a new one has to join a list here before templates can name it.
 */
#include "game/heroine/HeroineComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/heroine/AnimController.h"
#include "game/heroine/CameraController.h"
#include "game/heroine/CameraInvertListener.h"
#include "game/heroine/HairTrailRenderer.h"
#include "game/heroine/HurtEffect.h"
#include "game/heroine/PlayerController.h"

namespace Sylva {

void RegisterHeroineComponents() {
    ComponentTypes::Register<PlayerController, AnimController, HairTrailRenderer, HurtEffect>();
    ComponentTypes::Register<CameraController, CameraInvertListener>();
}

} // namespace Sylva
