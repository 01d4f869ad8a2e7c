#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/poolmanager/PooledObject.h"
#include "game/Sylva.h"

namespace Sylva {

/// The label over a gate, with the level's name and the stars won in it.
class StarTextController final : public Component, public IPoolEvents {
public:
    static constexpr std::string_view TypeName = "StarTextController";
    static void Describe(Fields<StarTextController>& fields);

    void SetValues(int levelNumber);

    void Reset(PoolEntry entry) override;
    void Free() override {}

    Ref<Text> LevelText;
    std::vector<Ref<Image>> Stars;
    Ref<CanvasGroup> cg;
    PoolEntry po;
};

} // namespace Sylva
