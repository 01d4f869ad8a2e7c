/*
 * Marks places in a level and reacts when they are reached. While the map loads, the points copy
 * their positions into the `MapController`; the triggers later play a sound or show the tap alert.
 * Start and custom spawn each fill a single field, so the last one loaded wins, whereas
 * checkpoints add up in load order.
 */
#include "game/elements/LevelPoints.h"

#include "game/level/MapController.h"
#include "game/screens/ShowTapAlertGUIController.h"
#include "game/tables/AudioManagerGenerated.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {

void StartPoint::MapLoadObject(MapController& mapc) {
    mapc.StartPoint = GetTransform().Position();
}

void CustomSpawnPoint::MapLoadObject(MapController& mapc) {
    mapc.CustomSpawnPointPosition = GetTransform().Position();
}

void Checkpoint::Describe(Fields<Checkpoint>& fields) {
    fields.Add("SpawnOffSet", &Checkpoint::SpawnOffSet);
}

void Checkpoint::MapLoadObject(MapController& mapc) {
    // A checkpoint at (10, 2) with an offset of (0, 1) is stored as (10, 3).
    mapc.CheckPoints.push_back(GetTransform().Position() + Vector3(SpawnOffSet, 0));
    if (GetComponent<Interactable>()) mapc.Interactables.push_back(GetSceneObject());
}

void Checkpoint::OnTriggerEnter2D(Collider2D&) {
    AudioManagerGenerated::Assets_Resources_SFX_checkpoint_wav.Play(GetTransform());
}

void Interactable::Describe(Fields<Interactable>& fields) {
    fields.Add("Image", &Interactable::Image);
}

void TapToJumpAlert::OnTriggerEnter2D(Collider2D&) {
    ShowTapAlertGUIController& alert = ShowTapAlertGUIController::CreateGUI(SylvaPathHelper::TEMPLATE_SHOWTAPALERTGUI);
    alert.Init();
    alert.ShowGUI(false);
}

} // namespace Sylva
