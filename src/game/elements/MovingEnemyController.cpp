/*
 * Poses a moving darkness or platform from a clock that advances whenever the heroine's position
 * is reported. OnEnable picks the clip and subscribes; each report then goes through
 * OnPositionChanged to UpdateAnim, which samples the clip at the phase that Speed and Offset give.
 * The JSON pair carries those two settings and the local position of an attached darkness.
 */
#include "game/elements/MovingEnemyController.h"

#include "engine/animation/Animation.h"
#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "game/elements/Darkness.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

// The header holds its own copy of the heroine's speed, and a change to only one of them stops the
// build here.
static_assert(MovingEnemyController::PLAYER_DEFAULT_SPEED == PlayerController::PLAYER_DEFAULT_MOVESPEED);

constexpr float UnitsOfARound = 10;

struct SerializedMovingEnemyController {
    static void Describe(Fields<SerializedMovingEnemyController>& fields) {
        fields.Add("Speed", &SerializedMovingEnemyController::Speed);
        fields.Add("Offset", &SerializedMovingEnemyController::Offset);
        fields.Add("AttachedEnemyPosition", &SerializedMovingEnemyController::AttachedEnemyPosition);
    }

    float Speed = 0;
    float Offset = 0;
    Vector3 AttachedEnemyPosition;
};

} // namespace

void MovingEnemyController::Describe(Fields<MovingEnemyController>& fields) {
    fields.Add("anim", &MovingEnemyController::anim);
    fields.Add("Speed", &MovingEnemyController::Speed);
    fields.Add("Offset", &MovingEnemyController::Offset);
}

void MovingEnemyController::OnEnable() {
    if (anim->States().empty()) throw std::logic_error("A moving element needs a clip for its path.");

    EventQueue::PlayerPositionChangedListeners().Add(this);
    animState = &anim->States().back();
    // Disabled, the animation moves only when it is sampled.
    anim->SetEnabled(false);
    animState->Enabled = true;
    // Nothing here plays the clip, so the state is enabled and given full weight by hand before it
    // is sampled.
    animState->Weight = 1;

    // The sound belongs to the darkness; a platform below this object keeps it silent.
    if (!GetSceneObject().GetComponentInChildren<Platform>()) {
        CurrentSoundEffect = AudioManagerGenerated::Assets_Resources_SFX_moving_darkness_wav.Play(GetTransform());
    }
    if (const Darkness* darkness = GetSceneObject().GetComponentInChildren<Darkness>()) {
        AttachedEnemy = darkness->GetTransform();
        AttachedEnemyPosition = AttachedEnemy->LocalPosition();
    }
}

void MovingEnemyController::OnDisable() {
    EventQueue::PlayerPositionChangedListeners().Remove(this);
    AudioSourceCompExtension::Stop(std::exchange(CurrentSoundEffect, {}));
}

void MovingEnemyController::OnPositionChanged(Vector3 pos) {
    // The clock advances before the distance test, so an element out of range reappears at the
    // phase it would have reached, not where it was last posed.
    time += Time::DeltaTime() * PLAYER_DEFAULT_SPEED;

    const Ref<Camera> camera = Camera::Main();
    // The orthographic size is half the height of the view, so size 5 at aspect 2 gives 2 * 5 * 2
    // = 20 units.
    const float viewWidth = 2 * camera->OrthographicSize * camera->Aspect();
    if (glm::distance(GetTransform().Position(), pos) <= viewWidth) UpdateAnim(time);
}

void MovingEnemyController::UpdateAnim(float clock) {
    Animation& path = *anim;
    // With Offset 2, Speed 1 and a clock of 13, fmod(15, 10) / 10 gives 0.5, the middle of the
    // clip.
    animState->SetNormalizedTime(std::fmod(Offset + Speed * clock, UnitsOfARound) / UnitsOfARound);
    path.Sample();
}

std::string MovingEnemyController::SerializeJson() const {
    return ToJson(SerializedMovingEnemyController{Speed, Offset, AttachedEnemyPosition});
}

void MovingEnemyController::DeserializeJson(std::string_view fields) {
    const auto settings = FromJson<SerializedMovingEnemyController>(fields);
    Speed = settings.Speed;
    Offset = settings.Offset;
    AttachedEnemyPosition = settings.AttachedEnemyPosition;
    // AttachedEnemy is set in OnEnable, and only when a darkness is found; without one the
    // position is just stored.
    if (AttachedEnemy) AttachedEnemy->SetLocalPosition(AttachedEnemyPosition);
}

} // namespace Sylva
