#pragma once

/// The physics layers that code asks for by number.
namespace Sylva::Layers {

inline constexpr int PLATFORMS_LAYER = 11;
inline constexpr int PLATFORMS_LAYERMASK = 1 << PLATFORMS_LAYER;
inline constexpr int MEDIUMBOSS_LAYER = 18;
inline constexpr int MEDIUMBOSS_LAYERMASK = 1 << MEDIUMBOSS_LAYER;

} // namespace Sylva::Layers
