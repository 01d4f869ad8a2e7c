#pragma once

#include "engine/scene/Component.h"
#include "game/Sylva.h"

namespace Sylva {

/// Tells the main menu which level a tapped gate stands for.
class LevelInfo final : public Component {
public:
    static constexpr std::string_view TypeName = "LevelInfo";
    static void Describe(Fields<LevelInfo>& fields) { fields.Add("LevelNumber", &LevelInfo::LevelNumber); }

    int LevelNumber = 0;
};

} // namespace Sylva
