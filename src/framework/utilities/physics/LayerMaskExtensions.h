#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

#include <span>
#include <string>
#include <vector>

/// Layer masks by the names and numbers of their layers.
namespace Zeph::Extensions::LayerMaskExtensions {

using Names = std::vector<std::string>;

bool Contains(LayerMask mask, int layer);

/// An unknown name sets the last bit, being layer -1.
LayerMask NamesToMask(const Names& layerNames);
LayerMask LayerNumbersToMask(std::span<const int> layerNumbers);
LayerMask Create(const Names& layerNames);
LayerMask Create(std::span<const int> layerNumbers);

LayerMask Inverse(LayerMask mask);
LayerMask AddToMask(LayerMask mask, const Names& layerNames);
LayerMask RemoveFromMask(LayerMask mask, const Names& layerNames);

/// In the order of the layers' numbers, leaving out those without a name.
Names MaskToNames(LayerMask mask);
std::string MaskToString(LayerMask mask, std::string_view delimiter = ", ");

} // namespace Zeph::Extensions::LayerMaskExtensions
