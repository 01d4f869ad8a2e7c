#pragma once

/// The physics layers, as templates give them by number.
namespace Sylva::Layers {

inline constexpr int LEVEL_TRIGGERS_LAYER = 0;
inline constexpr int HEROINE_LAYER = 8;
inline constexpr int DARKNESS_DETECTOR_LAYER = 9;
inline constexpr int TELEPORT_FLOWER_LAYER = 10;
inline constexpr int PLATFORMS_LAYER = 11;
inline constexpr int PLATFORMS_LAYERMASK = 1 << PLATFORMS_LAYER;
inline constexpr int DARKNESS_LAYER = 12;
/// The end gate and the abilities.
inline constexpr int PICKUP_LAYER = 13;
inline constexpr int PROJECTILES_LAYER = 14;
inline constexpr int BOSS_ZONES_LAYER = 15;
inline constexpr int MEDIUMBOSS_LAYER = 18;
inline constexpr int MEDIUMBOSS_LAYERMASK = 1 << MEDIUMBOSS_LAYER;

/// Names the layers, and tells physics which of them meet.
void Configure();

} // namespace Sylva::Layers
