/*
 * Answers layer queries from four maps that live together in one lasting Caches object. Each
 * public query hands Remembered its map and the function to ask when the key is new. The names and
 * numbers come from LayerTable, the hit masks from a scan over the layers in HitMask.
 */
#include "framework/utilities/physics/LayerHelper.h"

#include "engine/base/Lasting.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "framework/Zeph.h"
#include "framework/utilities/text/IntExtension.h"

#include <numeric>

namespace Zeph::LayerHelper {
namespace {

struct Caches {
    std::map<int, std::string> IntLayers;
    std::map<std::string, int> StringLayers;
    std::map<int, int> Get2DLayersCache;
    std::map<int, int> Get3DLayersCache;
};

// Misses are stored like hits, so an unknown name is asked for only once. Map nodes never move, so
// the returned reference outlives later insertions, but not the erasure of its entry.
template <class Key, class Answer, class Ask>
const Answer& Remembered(std::map<Key, Answer>& answers, const Key& key, Ask ask) {
    const auto found = answers.find(key);
    return found != answers.end() ? found->second : answers.emplace(key, ask(key)).first->second;
}

// The collision test is a template argument, which makes each world's version a plain function
// that Remembered can call with the layer alone. A layer that ignores all but layers 0 and 3 gets
// 1 | 8 = 9.
template <bool (*Ignores)(int, int)>
int HitMask(int layer) {
    int mask = 0;
    for (int other = 0; other < LayerCount; ++other) {
        if (!Ignores(layer, other)) mask |= GetMask(other);
    }
    return mask;
}

} // namespace

std::map<int, std::string>& IntLayers() {
    return Lasting<Caches>().IntLayers;
}

std::map<std::string, int>& StringLayers() {
    return Lasting<Caches>().StringLayers;
}

std::map<int, int>& Get2DLayersCache() {
    return Lasting<Caches>().Get2DLayersCache;
}

std::map<int, int>& Get3DLayersCache() {
    return Lasting<Caches>().Get3DLayersCache;
}

int GetMask(int layerIndex) {
    return IntExtension::AddBit(0, layerIndex);
}

int GetMask(std::span<const int> layerIndexes) {
    // Folds from 0, so an empty list gives an empty mask.
    return std::accumulate(layerIndexes.begin(), layerIndexes.end(), 0, IntExtension::AddBit);
}

const std::string& LayerToName(int id) {
    return Remembered(IntLayers(), id, LayerTable::LayerToName);
}

int NameToLayer(const std::string& name) {
    return Remembered(StringLayers(), name, LayerTable::NameToLayer);
}

int Get2DLayerHitMask(int layer) {
    return Remembered(Get2DLayersCache(), layer, HitMask<Physics2D::IgnoresLayerCollision>);
}

int Get3DLayerHitMask(int layer) {
    return Remembered(Get3DLayersCache(), layer, HitMask<Physics3D::IgnoresLayerCollision>);
}

} // namespace Zeph::LayerHelper
