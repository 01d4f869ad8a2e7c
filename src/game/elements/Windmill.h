#pragma once

#include "engine/physics/Contacts.h"
#include "framework/content/audio/AudioSourceComp.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/events/Listeners.h"

namespace Sylva {

/// Turns a windmill's rotor, or leaves it to physics. A respawn puts either kind back, so that each try is alike.
class WindmillRotor final : public CallbackBehaviour<>, public IPlayerRespawnListener {
public:
    static constexpr std::string_view TypeName = "WindmillRotor";
    static void Describe(Fields<WindmillRotor>& fields);

    void RotationUpdate(float delta);
    void OnPlayerRespawn(Vector3 newPlayerPos) override;

private:
    enum { MID_ROTATION_UPDATE };

    void OnEnable() override;
    void OnDisablePartial() override;
    void OnCallback(int /*methodID*/, float time) override { RotationUpdate(time); }

    Ref<Transform> rotorNode;
    bool isAutomated = false;
    /// In seconds; a negative time turns it clockwise.
    float TimeToFullRotation = 1;

    Quaternion initialRotation;
    Quaternion rotation;
    /// In degrees a second.
    Vector3 rotationVector;
    AudioPlayerRef currentEffect;
    Token RotationUpdateToken{this};
};

/// Knocks each time that a blade swings through the level while something rests on it.
class WindmillCollisionDetector final : public BaseBehaviour, public ICollisionListener {
public:
    static constexpr std::string_view TypeName = "WindmillCollisionDetector";

    void OnCollisionStay2D(const Collision2D& collision) override;

private:
    bool positiveRotation = false;
    float lastRotation = 0;
};

} // namespace Sylva
