/*
 * Builds, combines and unpacks layer masks. Names are first turned into numbers through
 * LayerHelper's cached lookups, and the numbers are then folded into bits, so both Create
 * overloads and the add and remove operations end in LayerNumbersToMask. MaskToNames goes the
 * other way, and MaskToString joins its result.
 */
#include "framework/utilities/physics/LayerMaskExtensions.h"

#include "engine/physics/LayerTable.h"
#include "framework/utilities/collections/ListExtension.h"
#include "framework/utilities/physics/LayerHelper.h"
#include "framework/utilities/text/StringExtension.h"

namespace Zeph::Extensions::LayerMaskExtensions {

bool Contains(LayerMask mask, int layer) {
    return mask.Has(layer);
}

LayerMask NamesToMask(const Names& layerNames) {
    return LayerNumbersToMask(ListExtension::Select(layerNames, LayerHelper::NameToLayer));
}

LayerMask LayerNumbersToMask(std::span<const int> layerNumbers) {
    return {LayerHelper::GetMask(layerNumbers)};
}

LayerMask Create(const Names& layerNames) {
    return NamesToMask(layerNames);
}

LayerMask Create(std::span<const int> layerNumbers) {
    return LayerNumbersToMask(layerNumbers);
}

LayerMask Inverse(LayerMask mask) {
    // Flips the bits of unnamed layers too.
    return {~mask.value};
}

LayerMask AddToMask(LayerMask mask, const Names& layerNames) {
    return {mask.value | NamesToMask(layerNames).value};
}

LayerMask RemoveFromMask(LayerMask mask, const Names& layerNames) {
    // Clears only the named bits: 11 without layer 1 is 11 & ~2 = 9.
    return {mask.value & ~NamesToMask(layerNames).value};
}

Names MaskToNames(LayerMask mask) {
    Names names;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (mask.Has(layer)) names.push_back(LayerHelper::LayerToName(layer));
    }
    // Left in, the unnamed layers would show up in MaskToString as delimiters with nothing between
    // them.
    std::erase(names, "");
    return names;
}

std::string MaskToString(LayerMask mask, std::string_view delimiter) {
    return StringExtension::Join(MaskToNames(mask), delimiter);
}

} // namespace Zeph::Extensions::LayerMaskExtensions
