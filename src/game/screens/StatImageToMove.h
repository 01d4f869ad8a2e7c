#pragma once

#include "engine/ui/Image.h"
#include "framework/runtime/behaviours/ZephBehaviour.h"
#include "framework/runtime/poolmanager/PooledObject.h"
#include "game/tables/Shop.h"

namespace Sylva {

/// The pooled icon of a reward that flies across the screen to its counter.
class StatImageToMove final : public ZephBehaviour, public IPoolEvents {
public:
    static constexpr std::string_view TypeName = "StatImageToMove";
    static void Describe(Fields<StatImageToMove>& fields);

    /// It starts at that many canvas units from the bottom left if `useAnchored` is set, else at that many pixels.
    static void Spawn(BuyRewardType imageType, Vector2 CanvasPos, Ref<RectTransform> target, float duration,
                      std::function<void()> OnMoveFinish, bool useAnchored);

    void Reset(PoolEntry entry) override { po = std::move(entry); }
    void Free() override {}

    Ref<Image> image;

private:
    void HandleDisable() override;

    PoolEntry po;
};

} // namespace Sylva
