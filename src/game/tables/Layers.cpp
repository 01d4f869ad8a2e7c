/*
 * Sets up the physics layers from two tables: one gives the layers their names, the other lists
 * the pairs that may collide. Configure first switches every pair off and then switches the listed
 * ones back on, so a new layer meets nothing until it has an entry in Meetings.
 */
#include "game/tables/Layers.h"

#include "engine/physics/Physics2D.h"
#include "game/Sylva.h"

namespace Sylva::Layers {
namespace {

constexpr std::pair<int, std::string_view> Names[] = {
    {LEVEL_TRIGGERS_LAYER, "LevelTriggers"},
    {HEROINE_LAYER, "Heroine"},
    {DARKNESS_DETECTOR_LAYER, "DarknessDetector"},
    {TELEPORT_FLOWER_LAYER, "TeleportFlower"},
    {PLATFORMS_LAYER, "Platforms"},
    {DARKNESS_LAYER, "Darkness"},
    {PICKUP_LAYER, "Pickup"},
    {PROJECTILES_LAYER, "Projectiles"},
    {BOSS_ZONES_LAYER, "BossZones"},
    {MEDIUMBOSS_LAYER, "MediumBoss"},
};

/// Level triggers answer whatever enters them, so all other pairs must pass each other unnoticed.
constexpr std::pair<int, int> Meetings[] = {
    {HEROINE_LAYER, LEVEL_TRIGGERS_LAYER},     {HEROINE_LAYER, TELEPORT_FLOWER_LAYER},
    {HEROINE_LAYER, PLATFORMS_LAYER},          {HEROINE_LAYER, PICKUP_LAYER},
    {DARKNESS_DETECTOR_LAYER, DARKNESS_LAYER}, {DARKNESS_DETECTOR_LAYER, PROJECTILES_LAYER},
    {PROJECTILES_LAYER, PLATFORMS_LAYER},      {MEDIUMBOSS_LAYER, PLATFORMS_LAYER},
    {MEDIUMBOSS_LAYER, BOSS_ZONES_LAYER},
};

} // namespace

// The order of the two collision steps matters: run the other way round, the loop over all pairs
// would wipe out the meetings.
void Configure() {
    for (const auto& [layer, name] : Names) {
        LayerTable::SetName(layer, name);
    }

    for (int first = 0; first < LayerCount; ++first) {
        // Starting at `first` visits each unordered pair once, and also each layer with itself.
        for (int second = first; second < LayerCount; ++second) {
            Physics2D::IgnoreLayerCollision(first, second);
        }
    }
    for (const auto& [first, second] : Meetings) {
        // Some entries put the higher layer first, such as 14 with 11, where the loop above used
        // 11 with 14, so this relies on the call ignoring order.
        Physics2D::IgnoreLayerCollision(first, second, false);
    }
}

} // namespace Sylva::Layers
