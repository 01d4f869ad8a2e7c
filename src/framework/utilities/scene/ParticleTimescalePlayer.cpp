/*
 * Steps a particle system by hand with unscaled time, so it plays on while the game is paused.
 */
#include "framework/utilities/scene/ParticleTimescalePlayer.h"

#include "engine/base/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

void ParticleTimescalePlayer::Awake() {
    _ps = GetComponent<ParticleSystem>();
}

void ParticleTimescalePlayer::OnEnable() {
    if (_ps) _ps->Simulate(Time::UnscaledDeltaTime(), /*withChildren*/ true, /*restart*/ true);
}

void ParticleTimescalePlayer::Update() {
    // Restarting here would throw away the progress of the earlier frames.
    if (_ps) _ps->Simulate(Time::UnscaledDeltaTime(), /*withChildren*/ true, /*restart*/ false);
}

} // namespace Zeph
