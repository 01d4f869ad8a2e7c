/*
 * Turns a requested state into animator flags, lowering the previous flag first and ignoring a
 * repeated request. Init must run before the other calls.
 */
#include "game/boss/MediumBossAnimController.h"

#include "engine/scene/SceneObject.h"

namespace Sylva {

void MediumBossAnimController::Init() {
    animator = GetComponent<Animator>();
}

void MediumBossAnimController::StartAnimation(int anim) {
    if (anim == currentState) return;

    StopCurrentAnimation();
    animator->SetBool(anim, true);
    currentState = anim;
}

void MediumBossAnimController::StopCurrentAnimation() {
    if (currentState != RunningState) animator->SetBool(currentState, false);
}

} // namespace Sylva
