#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// A star of the victory screen, which flies into its socket and lands with a click.
class VictoryScreenGUIStars final : public CallbackBehaviour<BaseBehaviour> {
public:
    static constexpr std::string_view TypeName = "VictoryScreenGUIStars";
    static void Describe(Fields<VictoryScreenGUIStars>& fields);
    enum { MID_DELAYED_STAR_MOVE, MID_STAR_MOVE, MID_ON_MOVE_FINISH };

    /// Appears at the start at once, and sets off after the delay.
    void StartStarMove(float delay, Vector3 fromScale, Vector3 toScale, float seconds, Vector3 startPos);

    void OnCallback(int methodID, float time) override;

    Ref<RectTransform> cachedRect;

private:
    static constexpr Vector3 endPosition{0, 0, 0};

    void Place(Vector3 scale, Vector3 position);

    Vector3 startScale;
    Vector3 endScale;
    Vector3 startPosition;
    float duration = 0;
    Token StarMoveToken{this};
};

} // namespace Sylva
