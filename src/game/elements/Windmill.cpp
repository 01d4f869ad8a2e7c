/*
 * Turns windmill rotors and sounds the hits on them. An automated rotor advances its own rotation
 * at every update and copies it to the node only near the view, and a respawn restores the
 * rotation noted in OnEnable. The collision detector works apart from this, from the sign of its
 * own rotation.
 */
#include "game/elements/Windmill.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/PhysicsBody2D.h"
#include "game/events/EventQueue.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

/// How far beyond the side of the view a rotor's blades, and their colliders, stop following its turning.
constexpr float RestingDistance = 12;

} // namespace

void WindmillRotor::Describe(Fields<WindmillRotor>& fields) {
    fields.Add("rotorNode", &WindmillRotor::rotorNode);
    fields.Add("isAutomated", &WindmillRotor::isAutomated);
    fields.Add("TimeToFullRotation", &WindmillRotor::TimeToFullRotation);
}

void WindmillRotor::OnEnable() {
    EventQueue::PlayerRespawnListeners().Add(this);
    rotation = initialRotation = (isAutomated ? *rotorNode : GetTransform()).LocalRotation();
    if (!isAutomated) return;

    currentEffect = AudioManagerGenerated::Assets_Resources_SFX_windmill_idle_wav.Play(GetTransform());
    // Degrees a second about z: a full turn in 4 seconds gives 90. The time must not be zero.
    rotationVector = {0, 0, 360 / TimeToFullRotation};
    RotationUpdateToken = CallbackManager::OnUpdate(this, MID_ROTATION_UPDATE, /*unscaled*/ false);
}

void WindmillRotor::OnDisablePartial() {
    AudioSourceCompExtension::Stop(std::exchange(currentEffect, {}));
    EventQueue::PlayerRespawnListeners().Remove(this);
}

void WindmillRotor::RotationUpdate(float delta) {
    // Normalised at each step, because rounding in repeated products would pull the quaternion
    // away from unit length.
    rotation = glm::normalize(rotation * Euler(rotationVector * delta));
    // The rotation advances even when it is not applied, so the blades are at the right angle when
    // they come near the view again.
    if (!Camera::IsFarAside(GetTransform().Position(), RestingDistance)) rotorNode->SetLocalRotation(rotation);
}

void WindmillRotor::OnPlayerRespawn(Vector3) {
    rotation = initialRotation;
    rotorNode->SetLocalRotation(rotation);
    // Resetting the pose alone would leave a rotor with a physics body spinning on.
    if (auto* body = rotorNode->GetComponent<PhysicsBody2D>()) body->SetAngularVelocity(0);
}

void WindmillCollisionDetector::OnCollisionStay2D(const Collision2D&) {
    lastRotation = GetTransform().Rotation().z;
    // While positiveRotation is true, 0.2 returns here, but -0.1 plays the sound and flips the
    // flag. A lasting contact is therefore heard once until the sign changes; zero counts as a
    // change.
    if (positiveRotation ? lastRotation > 0 : lastRotation < 0) return;

    AudioManagerGenerated::Assets_Resources_SFX_windmill_hit_wav.Play();
    positiveRotation = !positiveRotation;
}

} // namespace Sylva
