#pragma once

#include "engine/base/Math.h"

#include <array>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr int LayerCount = 32;
inline constexpr LayerMask AllLayers{-1};

/// The names of the layers that scene objects are on. A number that is no layer throws std::out_of_range.
namespace LayerTable {

void SetName(int layer, std::string_view name);
/// Empty for a layer without a name, and for a number that is no layer.
std::string LayerToName(int layer);
/// -1 when no layer has that name.
int NameToLayer(std::string_view name);

} // namespace LayerTable

/// Says for each pair of layers whether their colliders pass through each other. At first none do.
class LayerMatrix {
public:
    void SetIgnored(int first, int second, bool ignore);
    bool IsIgnored(int first, int second) const { return ignored.at(static_cast<size_t>(first)).Has(second); }

private:
    std::array<LayerMask, LayerCount> ignored{};
};

} // namespace Engine
