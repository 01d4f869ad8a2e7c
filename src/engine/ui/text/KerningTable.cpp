#include "engine/ui/text/KerningTable.h"

#include <bit>

namespace Engine {
namespace {

constexpr unsigned PairLookup = 2;
constexpr unsigned ExtensionLookup = 9;
constexpr unsigned ListFormat = 1;
constexpr unsigned HasAdvance = 0x4;

/// A value record holds one number for each bit of its format.
std::size_t RecordSize(unsigned format) {
    return 2 * std::popcount(format);
}

} // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> table) : bytes(std::move(table)) {
    const std::size_t lookups = Follow(0, 8);
    for (unsigned i = 0; i < Read(lookups); ++i) {
        const std::size_t lookup = Follow(lookups, 2 + 2 * i);
        for (unsigned j = 0; j < Read(lookup + 4); ++j) {
            const std::size_t subtable = Follow(lookup, 6 + 2 * j);
            if (Read(lookup) == PairLookup) {
                pairTables.push_back(subtable);
            } else if (Read(lookup) == ExtensionLookup && Read(subtable + 2) == PairLookup) {
                pairTables.push_back(subtable + (Read(subtable + 4) << 16 | Read(subtable + 6)));
            }
        }
    }
}

int KerningTable::Between(unsigned left, unsigned right) const {
    for (const std::size_t pairs : pairTables) {
        if (const std::optional<int> adjustment = Adjustment(pairs, left, right)) return *adjustment;
    }
    return 0;
}

unsigned KerningTable::Read(std::size_t at) const {
    return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
}

std::optional<int> KerningTable::Adjustment(std::size_t pairs, unsigned left, unsigned right) const {
    const std::optional<unsigned> index = CoverageIndex(Follow(pairs, 2), left);
    const unsigned format = Read(pairs + 4);
    if (!index || !(format & HasAdvance)) return std::nullopt;

    const std::size_t size = RecordSize(format) + RecordSize(Read(pairs + 6));
    const auto advanceIn = [&](std::size_t record) {
        return static_cast<std::int16_t>(Read(record + RecordSize(format & (HasAdvance - 1))));
    };
    if (Read(pairs) != ListFormat) {
        const std::size_t row = ClassOf(Follow(pairs, 8), left);
        return advanceIn(pairs + 16 + (row * Read(pairs + 14) + ClassOf(Follow(pairs, 10), right)) * size);
    }
    const std::size_t partners = Follow(pairs, 10 + 2 * *index);
    for (unsigned i = 0; i < Read(partners); ++i) {
        const std::size_t partner = partners + 2 + i * (2 + size);
        if (Read(partner) == right) return advanceIn(partner + 2);
    }
    return std::nullopt;
}

std::optional<unsigned> KerningTable::CoverageIndex(std::size_t coverage, unsigned glyph) const {
    if (Read(coverage) == ListFormat) {
        for (unsigned i = 0; i < Read(coverage + 2); ++i) {
            if (Read(coverage + 4 + 2 * i) == glyph) return i;
        }
    } else if (const std::optional<std::size_t> range = RangeOf(coverage, glyph)) {
        return Read(*range + 4) + glyph - Read(*range);
    }
    return std::nullopt;
}

unsigned KerningTable::ClassOf(std::size_t classes, unsigned glyph) const {
    if (Read(classes) == ListFormat) {
        const unsigned index = glyph - Read(classes + 2);
        return index < Read(classes + 4) ? Read(classes + 6 + 2 * index) : 0;
    }
    const std::optional<std::size_t> range = RangeOf(classes, glyph);
    return range ? Read(*range + 4) : 0;
}

std::optional<std::size_t> KerningTable::RangeOf(std::size_t ranges, unsigned glyph) const {
    for (unsigned i = 0; i < Read(ranges + 2); ++i) {
        const std::size_t range = ranges + 4 + 6 * i;
        if (Read(range) <= glyph && glyph <= Read(range + 2)) return range;
    }
    return std::nullopt;
}

} // namespace Engine
