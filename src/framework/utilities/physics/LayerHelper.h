#pragma once

#include <span>
#include <string>

/// Layers by number and name, and what they collide with. Each answer is worked out once and kept, so later changes to
/// the layer table or the collision settings go unseen.
namespace Zeph::LayerHelper {

/// Layer numbers count modulo 32.
int GetMask(int layerIndex);
int GetMask(std::span<const int> layerIndexes);

/// Empty for a layer without a name.
const std::string& LayerToName(int id);
/// -1 for an unknown name.
int NameToLayer(const std::string& name);

/// All the layers that this one collides with.
int Get2DLayerHitMask(int layer);
int Get3DLayerHitMask(int layer);

} // namespace Zeph::LayerHelper
