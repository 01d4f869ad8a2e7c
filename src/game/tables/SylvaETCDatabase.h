#pragma once

#include "framework/content/assetbundle/ZephBundleObject.h"
#include "framework/storage/loader/EngineJsonLoader.h"
#include "game/Sylva.h"

namespace Sylva {

/// Odds and ends for the editor, which do not ship with the game.
struct SylvaETCDatabase final : EngineJsonLoader<SylvaETCDatabase> {
    static constexpr std::string_view TypeName = "SylvaETCDatabase";

    static void Describe(Fields<SylvaETCDatabase>& fields) {
        fields.Add("SetAlphaTextureFlagMaterials", &SylvaETCDatabase::SetAlphaTextureFlagMaterials);
    }

    bool InBuild() const override { return false; }

    std::vector<ZephBundleObject> SetAlphaTextureFlagMaterials;
};

} // namespace Sylva
