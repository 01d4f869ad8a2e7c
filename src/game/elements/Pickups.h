#pragma once

#include "framework/runtime/poolmanager/PooledObject.h"
#include "game/heroine/HeroineContacts.h"
#include "game/level/IMapObject.h"
#include "game/level/SerializeableComponent.h"

namespace Sylva {

/// One light. Once taken, it stays taken in the save record.
class LightOrb final : public BaseBehaviour, public IInteractable, public IMapObject {
public:
    static constexpr std::string_view TypeName = "LightOrb";

    void MapLoadObject(MapController& mapc) override;
    void OnPickup(PlayerController& player) override;
};

/// The sparkle and the chime of a taken orb.
class LightPickupEffectController final : public IPoolEvents {
public:
    static void Spawn(Vector3 pos);

    void Reset(PoolEntry po) override { currentPooledObject = std::move(po); }
    void Free() override { currentPooledObject->Despawn(false); }

private:
    PoolEntry currentPooledObject;
};

/// A surprise box. It starts hidden, and the level chooses which ones to show.
class RewardBox final : public SerializeableComponent, public IInteractable, public IMapObject {
public:
    static constexpr std::string_view TypeName = "RewardBox";
    static void Describe(Fields<RewardBox>& fields);

    void MapLoadObject(MapController& mapc) override;
    void OnPickup(PlayerController& player) override;
    std::string SerializeJson() const override;
    void DeserializeJson(std::string_view fields) override;

    /// Offers only the free claim, never a video.
    bool OnlyClaim = false;

private:
    /// Its settings in a level file.
    struct SerializedPlatform;
};

} // namespace Sylva
