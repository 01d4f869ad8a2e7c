#pragma once

#include <map>
#include <span>
#include <string>

/// Layers by number and name, and what they collide with. Each answer is worked out once and kept, so later changes to
/// the layer table or the collision settings go unseen.
namespace Zeph::LayerHelper {

/// The answers so far: names by number, numbers by name, and each layer's hit mask in either world.
std::map<int, std::string>& IntLayers();
std::map<std::string, int>& StringLayers();
std::map<int, int>& Get2DLayersCache();
std::map<int, int>& Get3DLayersCache();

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
