#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// The pair adjustments in an OpenType font's GPOS table, which FreeType hands over but does not interpret.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<std::uint8_t> table);

    /// What to add to the advance of the left glyph, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    /// A big-endian 16-bit number; 0 past the end, which every reader takes for an empty list.
    unsigned Read(std::size_t at) const;
    /// Follows the offset stored at `base + field`, which counts from `base`.
    std::size_t Follow(std::size_t base, std::size_t field) const { return base + Read(base + field); }

    std::optional<int> Adjustment(std::size_t pairs, unsigned left, unsigned right) const;
    std::optional<unsigned> CoverageIndex(std::size_t coverage, unsigned glyph) const;
    unsigned ClassOf(std::size_t classes, unsigned glyph) const;
    std::optional<std::size_t> RangeOf(std::size_t ranges, unsigned glyph) const;

    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> pairTables;
};

} // namespace Engine
