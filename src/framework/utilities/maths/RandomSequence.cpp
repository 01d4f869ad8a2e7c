/*
 * Draws from prepared lists: one class shuffles its list as it goes, the other picks tickets and
 * lets the caller reject them. Both carry their position from call to call.
 */
#include "framework/utilities/maths/RandomSequence.h"

#include "framework/utilities/collections/ArrayUtilityZeph.h"

#include <numeric>

namespace Zeph {

using namespace RangeExtension;

AntiRepeatRandom::AntiRepeatRandom(int seed, int offset) : values(ArrayUtilityZeph::CreateNewWithDefault(seed, 0)) {
    std::iota(values.begin(), values.end(), offset);
}

int AntiRepeatRandom::Next() {
    // Swaps in one of the numbers not yet drawn in this pass, which may be the one already here.
    Swap(values, index, Random::Range(index, SizeOf(values)));
    const int drawn = values[index];
    index = (index + 1) % SizeOf(values);
    return drawn;
}

WeightRandom::WeightRandom(std::span<const int> weights) {
    for (int i = 0; i < SizeOf(weights); ++i) {
        // Weights of 2, 0 and 1 give the tickets 0, 0, 2. A negative weight counts as 0.
        values.insert(values.end(), std::max(weights[i], 0), i);
    }
}

int WeightRandom::Next(const std::function<bool(int, int)>& skip) {
    // A single ticket is returned without asking skip, which could otherwise reject it for good.
    if (values.size() >= 2) {
        index = DrawUntil([&] { return ArrayUtilityZeph::RandomIndex(values); },
                          [&](int ticket) { return !skip(values[ticket], last); });
    }
    last = values.at(index);
    return last;
}

} // namespace Zeph
