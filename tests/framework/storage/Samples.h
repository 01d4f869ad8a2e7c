/*
 * Supplies the sample data that the storage tests share: bytes written as hex text, and a record
 * whose filled copy holds awkward values such as quotes, missing entries and nested records.
 * Describe ties each member to a name and a tag, and OldOak builds the filled record.
 */
#pragma once

#include "framework/storage/RecordType.h"

#include <sstream>

namespace Zeph::Samples {

using Bytes = std::vector<std::uint8_t>;

// Numbers are split at white space: "08 FF" gives 8 and 255, while "08FF" is one number, of which
// only the low byte FF is kept. Reading stops at the first text that is not hexadecimal.
inline Bytes Hex(const std::string& text) {
    std::istringstream digits(text);
    Bytes bytes;
    for (int byte = 0; digits >> std::hex >> byte;) {
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

enum class Season { Spring, Summer };

// The names stand in the order of the enumerators, Spring being 0; a new season needs its name at
// the same position.
inline auto EnumNames(Season) {
    return std::to_array<std::string_view>({"Spring", "Summer"});
}

/// A record with a field of every kind that all formats share, itself included.
struct Tree {
    static constexpr std::string_view TypeName = "Tree";

    static void Describe(Fields<Tree>& fields) {
        fields.Add("Age", &Tree::Age).Tag(1);
        fields.Add("Height", &Tree::Height).Tag(2);
        fields.Add("Alive", &Tree::Alive).Tag(3);
        fields.Add("Name", &Tree::Name).Tag(4);
        fields.Add("Rings", &Tree::Rings).Tag(5);
        fields.Add("Planted", &Tree::Planted).Tag(6);
        fields.Add("Blooms", &Tree::Blooms).Tag(7);
        fields.Add("Carvings", &Tree::Carvings).Tag(8);
        fields.Add("Saplings", &Tree::Saplings).Tag(9);
        fields.Add("Graft", &Tree::Graft).Tag(20);
        fields.Add("Place", &Tree::Place).Tag(21);
    }

    int Age = 0;
    float Height = 0;
    bool Alive = false;
    std::optional<std::string> Name;
    std::optional<std::vector<int>> Rings;
    std::int64_t Planted = 0;
    Season Blooms = Season::Spring;
    std::optional<std::vector<std::optional<std::string>>> Carvings;
    std::optional<std::vector<std::shared_ptr<Tree>>> Saplings;
    std::shared_ptr<Tree> Graft;
    std::optional<Vector3> Place;
};

inline Tree OldOak() {
    Tree oak{.Age = -300, .Height = 21.5f, .Alive = true, .Name = "Chêne \"🌳\"", .Rings = {{1, -2, 70000}}};
    oak.Planted = 638'000'000'000'000'000;
    oak.Blooms = Season::Summer;
    oak.Carvings = {{"", std::nullopt, std::string(200, 'x')}};
    oak.Place = Vector3(1, 0, -2);
    // Copied before Saplings and Graft are set, so the nesting ends one level down.
    const Tree sapling = oak;
    oak.Saplings = {{std::make_shared<Tree>(sapling), std::make_shared<Tree>()}};
    oak.Graft = std::make_shared<Tree>(sapling);
    return oak;
}

} // namespace Zeph::Samples
