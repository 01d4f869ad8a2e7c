/*
 * Carries out what follows when the heroine takes a light orb or a surprise box. Both register
 * with the MapController when the map loads, and both switch their object off once taken. An orb
 * adds to the light count and records its number in the save data, while a box reports progress
 * and asks RewardController for the reward.
 */
#include "game/elements/Pickups.h"

#include "engine/base/Json.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "game/events/EventQueue.h"
#include "game/level/MapController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/IngameGUIController.h"
#include "game/screens/RewardController.h"
#include "game/screens/SylvaProgressController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

constexpr int LightOfAnOrb = 1;

} // namespace

void LightOrb::MapLoadObject(MapController& mapc) {
    // The position in this list is the orb's number in OnPickup, so the order of loading decides
    // which orb a recorded number means.
    mapc.PickupLights.push_back(GetSceneObject());
}

void LightOrb::OnPickup(PlayerController&) {
    const Vector3 position = GetTransform().Position();
    IngameGUIController::currentGUI->MoveLightImage(position);
    EventQueue::NotifyOnLightOrbPickup(position);
    SylvaDataController::AddLight(LightOfAnOrb);
    LightPickupEffectController::Spawn(position);

    const MapController::Objects& lights = MapController::currentController->PickupLights;
    // The orb finds its number by identity: the third one loaded is recorded as 2, and one that is
    // not in the list records nothing.
    for (int lightNumber = 0; lightNumber < std::ssize(lights); ++lightNumber) {
        if (lights[lightNumber].Get() == &GetSceneObject()) SylvaDataController::AddLightPickedUp(lightNumber);
    }
    GetSceneObject().SetActive(false);
}

void LightPickupEffectController::Spawn(Vector3 pos) {
    const SceneObject& effect = PoolManagement::ObjectPool::Spawn("Effects/Light_Pickup_Effect", pos);
    // The chime gets the transform of the effect rather than that of the orb, whose object is
    // switched off at the end of OnPickup.
    AudioManagerGenerated::Assets_Resources_SFX_cell_pickup_wav.Play(effect.GetTransform());
}

struct RewardBox::SerializedPlatform {
    static void Describe(Fields<SerializedPlatform>& fields) {
        fields.Add("OnlyClaim", &SerializedPlatform::OnlyClaim);
    }

    bool OnlyClaim = false;
};

void RewardBox::Describe(Fields<RewardBox>& fields) {
    fields.Add("OnlyClaim", &RewardBox::OnlyClaim);
}

void RewardBox::MapLoadObject(MapController& mapc) {
    GetSceneObject().SetActive(false);
    // Registered although inactive, so the list also holds the boxes that are not shown.
    mapc.SurpriseBoxes.push_back(GetSceneObject());
}

void RewardBox::OnPickup(PlayerController&) {
    EventQueue::NotifyOnRewardBoxPickup(GetTransform().Position());
    AudioManagerGenerated::Assets_Resources_SFX_surprise_box_wav.Play();
    SylvaProgressController::UpdatePickupProgress(GetSceneObject());
    RewardController::Instance().CreateSurpriseBox(std::nullopt, {}, {}, OnlyClaim);
    GetSceneObject().SetActive(false);
}

std::string RewardBox::SerializeJson() const {
    return ToJson(SerializedPlatform{OnlyClaim});
}

void RewardBox::DeserializeJson(std::string_view fields) {
    OnlyClaim = FromJson<SerializedPlatform>(fields).OnlyClaim;
}

} // namespace Sylva
