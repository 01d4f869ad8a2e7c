/*
 * Keeps the layer names in one lasting array, and the ignored pairs as a bit mask for each layer.
 */
#include "engine/physics/LayerTable.h"

#include "engine/base/Lasting.h"

namespace Engine {
namespace {

struct LayerNames : std::array<std::string, LayerCount> {};

// The layer must be 0 to 31: layer 3 gives bit 8.
void SetBit(LayerMask& mask, int layer, bool value) {
    const auto bit = static_cast<std::int32_t>(1u << layer);
    mask.value = value ? mask.value | bit : mask.value & ~bit;
}

} // namespace

void LayerTable::SetName(int layer, std::string_view name) {
    Lasting<LayerNames>().at(static_cast<size_t>(layer)) = name;
}

std::string LayerTable::LayerToName(int layer) {
    return layer >= 0 && layer < LayerCount ? Lasting<LayerNames>()[static_cast<size_t>(layer)] : "";
}

int LayerTable::NameToLayer(std::string_view name) {
    const LayerNames& names = Lasting<LayerNames>();
    // Unnamed layers hold empty strings, so an empty name could match one; the next line rules
    // that out.
    const auto found = std::ranges::find(names, name);
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void LayerMatrix::SetIgnored(int first, int second, bool ignore) {
    // Both lookups come before either write, so a bad number throws with the matrix still
    // symmetric.
    LayerMask& ofFirst = ignored.at(static_cast<size_t>(first));
    LayerMask& ofSecond = ignored.at(static_cast<size_t>(second));
    SetBit(ofFirst, second, ignore);
    SetBit(ofSecond, first, ignore);
}

} // namespace Engine
