#pragma once

#include "framework/storage/loader/ByteLoader.h"
#include "game/Sylva.h"

namespace Sylva {

/// A named depth in a level.
struct LayerData {
    static constexpr std::string_view TypeName = "LayerData";

    static void Describe(Fields<LayerData>& fields) {
        fields.Add("Name", &LayerData::Name).Tag(1);
        fields.Add("Z", &LayerData::Z).Tag(2);
    }

    static LayerData CreateLayer(std::string name, float z) { return {std::move(name), z}; }

    std::string Name;
    float Z = 0;
};

/// The depths that levels are built on.
struct LayerDatabase final : ByteLoader<LayerDatabase> {
    static constexpr std::string_view TypeName = "LayerDatabase";
    static void Describe(Fields<LayerDatabase>& fields) { fields.Add("Layer", &LayerDatabase::Layer).Tag(1); }

    std::vector<LayerData> Layer;
};

} // namespace Sylva
