#pragma once

#include "framework/content/audio/AudioSourceComp.h"
#include "game/events/Listeners.h"
#include "game/level/SerializeableComponent.h"

namespace Engine {
class Animation;
struct AnimationState;
} // namespace Engine

namespace Sylva {

/// Moves a darkness or a platform along the last clip of an animation, by a clock that counts the heroine's running.
class MovingEnemyController final : public SerializeableComponent, public IPlayerPositionChangedListener {
public:
    static constexpr std::string_view TypeName = "MovingEnemyController";
    static void Describe(Fields<MovingEnemyController>& fields);

    /// Units of the clock a second.
    static constexpr float PLAYER_DEFAULT_SPEED = 3.5f;

    void OnPositionChanged(Vector3 pos) override;
    /// Poses it for that reading of the clock.
    void UpdateAnim(float clock);
    std::string SerializeJson() const override;
    void DeserializeJson(std::string_view fields) override;

    /// A round is ten units of `Offset + Speed * time`.
    float Speed = 1;
    float Offset = 0;
    /// Where its darkness sits on the part that moves.
    Vector3 AttachedEnemyPosition;
    /// How far she would have run by now at her usual speed.
    float time = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Animation> anim;
    /// Owned by `anim`.
    AnimationState* animState = nullptr;
    Ref<Transform> AttachedEnemy;
    AudioPlayerRef CurrentSoundEffect;
};

} // namespace Sylva
