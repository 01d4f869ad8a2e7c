#include "game/level/LevelPools.h"

#include "engine/animation/Animation.h"
#include "engine/graphics/ParticleSystem.h"
#include "framework/content/audio/AudioManager.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "game/events/EventQueue.h"
#include "game/level/MapController.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {
namespace {

/// Besides those that the level's loops keep busy.
constexpr int SoundsAtOnce = 16;

/// The copies of a template that may be out at once, in a level with an object whose template path has that word.
struct Stock {
    std::string_view NeededBy;
    std::string_view Template;
    int Copies;
};

constexpr Stock Stocks[] = {
    {"Start", "Effects/Sylva_Birth_Effect", 1},
    {"Start", "Effects/Sylva_Death_Effect", 1},
    {"Orb", "Effects/Light_Pickup_Effect", 12},
    {"Orb", "GUI/StatImageToMove", 12},
    {"Flower", "Effects/Flower_Hit_Effect", 5},
    {"Mushroom", "Effects/Mushroom_Hit_Effect", 5},
    {"TeleportFlower", "Effects/Teleport_Effect", 6},
    {"Portal", "Effects/Teleport_Effect", 4},
    {"BubbleFlower", "Terrain_Elements/Bubble", 3},
    {"BubbleFlower", "Effects/Bubble_Birth_Effect", 2},
    {"BubbleFlower", "Effects/Bubble_Destroy_Effect", 2},
    {"DestroyableDarkness", "LightThrowOrb", 1},
    {"DestroyableDarkness", "Effects/Light_Blast_Effect", 1},
    {"DestroyableDarkness", "Effects/Sylva_Blast_Effect", 1},
    {"DestroyableDarkness", "Effects/Darkness_Death_Particle", 1},
    {"Boss", "MediumBossDarknessThrowOrb", 2},
    {"Boss", "MediumBossHomingOrb", 2},
    {"Boss", "MediumBossSpear", 2},
    {"Boss", "Terrain_Elements/Darkness/MediumBossSpawnableDarkness", 3},
};

/// Parts that lie inactive until she comes would otherwise allocate when they first wake.
void PrepareHiddenParts(const SceneObject& object) {
    object.ForEachComponentInChildren<Animation>(true, [](Animation& animation) { animation.States(); });
    object.ForEachComponentInChildren<ParticleSystem>(true, [](ParticleSystem& particles) { particles.MakeRoom(); });
}

} // namespace

void FillLevelPools(const MapController& map) {
    for (const Stock& stock : Stocks) {
        const auto needsIt = [&stock](const MapObject& entry) {
            return entry.Path.find(stock.NeededBy) != entry.Path.npos;
        };
        if (std::ranges::any_of(map.CurrentMap.Objects, needsIt)) {
            PoolManagement::ObjectPool::Precache(stock.Template, stock.Copies);
        }
    }
    for (const Ref<SceneObject>& object : map.CurrSceneObjects) {
        if (object) PrepareHiddenParts(*object);
    }
    // The boss and the teleport flowers join this list only when she meets them.
    EventQueue::PlayerDiedListeners().MakeRoom();
    AudioManager::ReservePlayers(SoundsAtOnce);
    SylvaDataController::ReserveLightsPickedUp(static_cast<int>(map.PickupLights.size()));
}

} // namespace Sylva
