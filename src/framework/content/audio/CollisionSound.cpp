/*
 * Plays the named sound with this object's transform when an impact is fast enough and the silence
 * after the last sound is over.
 */
#include "framework/content/audio/CollisionSound.h"

#include "engine/base/Time.h"
#include "framework/content/audio/AudioManager.h"

namespace Zeph {

void CollisionSound::Describe(Fields<CollisionSound>& fields) {
    fields.Add("ImpactSound", &CollisionSound::ImpactSound);
    fields.Add("ImpactTreshold", &CollisionSound::ImpactTreshold);
    fields.Add("RepeatTime", &CollisionSound::RepeatTime);
}

void CollisionSound::OnCollisionEnter2D(const Collision2D& collision) {
    if (!ImpactSound.Enabled() || Time::GameTime() <= LastTime + RepeatTime) return;
    // A soft impact leaves LastTime alone, so it doesn't start a new silence.
    if (glm::length(collision.RelativeVelocity) <= ImpactTreshold) return;
    AudioManager::PlaySound(ImpactSound.Name, GetTransform());
    LastTime = Time::GameTime();
}

} // namespace Zeph
