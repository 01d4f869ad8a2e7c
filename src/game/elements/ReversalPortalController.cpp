/*
 * Sends the heroine from an entrance portal to its partner and can flip her running direction on
 * the way. Loading the settings links the pair by object name. From then on, a trigger entry is
 * tested for side, link and readiness, the partner is disarmed, and she is teleported onto it; the
 * partner becomes ready again when its trigger is left.
 */
#include "game/elements/ReversalPortalController.h"

#include "engine/base/Json.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/heroine/PlayerController.h"
#include "game/level/MapController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

struct SerializedReversalPortalController {
    static void Describe(Fields<SerializedReversalPortalController>& fields) {
        fields.Add("IsExit", &SerializedReversalPortalController::IsExit);
        fields.Add("ShouldReverse", &SerializedReversalPortalController::ShouldReverse);
        fields.Add("OtherPortalName", &SerializedReversalPortalController::OtherPortalName);
    }

    bool IsExit = false;
    bool ShouldReverse = false;
    /// Empty when there is none.
    std::string OtherPortalName;
};

/// Null unless the first object of that name in the level is a portal.
ReversalPortalController* FindPortal(std::string_view name) {
    // Without this, a portal that has no partner would match the first object with an empty name.
    if (name.empty()) return nullptr;

    for (const Ref<SceneObject>& object : MapController::GetCurrentSceneObjects()) {
        if (object && object->Name == name) return object->GetComponent<ReversalPortalController>();
    }
    return nullptr;
}

} // namespace

void ReversalPortalController::Describe(Fields<ReversalPortalController>& fields) {
    fields.Add("IsExit", &ReversalPortalController::IsExit);
    fields.Add("ShouldReverse", &ReversalPortalController::ShouldReverse);
}

void ReversalPortalController::OnEnable() {
    currentEffect = AudioManagerGenerated::Assets_Resources_SFX_reversal_gate_idle_wav.Play(GetTransform());
}

void ReversalPortalController::OnDisable() {
    AudioSourceCompExtension::Stop(std::exchange(currentEffect, {}));
}

void ReversalPortalController::OnTriggerEnter2D(Collider2D& other) {
    if (IsExit || !IsEnteredFromTheFront(other) || !OtherPortal || !ShouldTeleport) return;

    // Looked up only once, so the link must not change after the first teleport.
    if (!cachedOtherPortalController) {
        cachedOtherPortalController = OtherPortal->GetComponent<ReversalPortalController>();
    }
    // Has to come before the teleport: her arrival enters the partner's trigger, and a partner
    // that is itself an entrance could send her straight back.
    cachedOtherPortalController->ShouldTeleport = false;
    AudioManagerGenerated::Assets_Resources_SFX_reversal_gate_wav.Play(GetTransform());
    if (ShouldReverse) PlayerController::SetPlayerDirectionReversed(!PlayerController::IsPlayerDirectionReversed());
    PlayerController::Teleport(OtherPortal->GetTransform().Position());
}

bool ReversalPortalController::IsEnteredFromTheFront(const Collider2D& other) {
    // Zero means not yet measured. The centre is kept after that, so the portal is expected to
    // stay where it stood at the first entry.
    if (cachedColliderCenter == Vector3(0)) {
        cachedColliderCenter = Ref(GetComponent<Collider2D>())->WorldBounds().center;
    }
    const float threshold = cachedColliderCenter.x * GetTransform().Right().x;
    const float x = other.WorldBounds().center.x;
    // The front is the side she comes from, so it changes with her direction. With a threshold of
    // 20, a centre at 19.5 passes while she runs normally and fails while she is reversed.
    return PlayerController::IsPlayerDirectionReversed() ? x > threshold : x < threshold;
}

std::string ReversalPortalController::SerializeJson() const {
    // The partner is stored by name, and FindPortal takes the first match, so no earlier object in
    // the level may share that name.
    return ToJson(SerializedReversalPortalController{IsExit, ShouldReverse, OtherPortal ? OtherPortal->Name : ""});
}

void ReversalPortalController::DeserializeJson(std::string_view fields) {
    const auto settings = FromJson<SerializedReversalPortalController>(fields);
    IsExit = settings.IsExit;
    ShouldReverse = settings.ShouldReverse;
    if (ReversalPortalController* const partner = FindPortal(settings.OtherPortalName)) {
        OtherPortal = partner->GetSceneObject();
        // Setting both ends lets the settings of one portal link the pair; the partner need not
        // name this one in return. A name that finds no portal leaves the existing links as they
        // are.
        partner->OtherPortal = GetSceneObject();
    }
    AfterDeserialize();
}

void ReversalPortalController::AfterDeserialize() {
    // The field starts out false, so a portal can send only after its settings are loaded or
    // something has left its trigger.
    ShouldTeleport = true;
    // The motes of an entrance dwindle as it swallows them; those of an exit swell.
    if (!pSystem) pSystem = GetSceneObject().GetComponentInChildren<ParticleSystem>();
    // Only an exit is changed; an entrance keeps the curve that its particle system came with.
    if (IsExit && pSystem) pSystem->SizeOverLifetime = {0, 1};
}

} // namespace Sylva
