#include "framework/utilities/physics/LayerHelper.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "framework/Zeph.h"
#include "framework/utilities/text/IntExtension.h"

#include <numeric>

namespace Zeph::LayerHelper {
namespace {

/// Each function has a cache of its own.
template <auto Ask, class Key>
const auto& Remembered(const Key& key) {
    static std::map<Key, decltype(Ask(key))> answers;
    if (!answers.contains(key)) answers.emplace(key, Ask(key));
    return answers.at(key);
}

template <bool (*Ignores)(int, int)>
int HitMask(int layer) {
    int mask = 0;
    for (int other = 0; other < LayerCount; ++other) {
        if (!Ignores(layer, other)) mask |= GetMask(other);
    }
    return mask;
}

} // namespace

int GetMask(int layerIndex) {
    return IntExtension::AddBit(0, layerIndex);
}

int GetMask(std::span<const int> layerIndexes) {
    return std::accumulate(layerIndexes.begin(), layerIndexes.end(), 0, IntExtension::AddBit);
}

const std::string& LayerToName(int id) {
    return Remembered<LayerTable::LayerToName>(id);
}

int NameToLayer(const std::string& name) {
    return Remembered<LayerTable::NameToLayer>(name);
}

int Get2DLayerHitMask(int layer) {
    return Remembered<HitMask<Physics2D::IgnoresLayerCollision>>(layer);
}

int Get3DLayerHitMask(int layer) {
    return Remembered<HitMask<Physics3D::IgnoresLayerCollision>>(layer);
}

} // namespace Zeph::LayerHelper
