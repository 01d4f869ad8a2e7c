/*
 * Sends a pooled reward icon flying over the shared canvas. Spawn takes the icon from the pool,
 * places it, gives it its picture and starts MoveTransformOnCurve. That routine deactivates the
 * icon when the flight is over, which leads to HandleDisable, and there the icon goes back to the
 * pool.
 */
#include "game/screens/StatImageToMove.h"

#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "game/screens/Screens.h"
#include "game/screens/SylvaHelperMethods.h"
#include "game/tables/Images.h"

namespace Sylva {

void StatImageToMove::Describe(Fields<StatImageToMove>& fields) {
    fields.Add("image", &StatImageToMove::image);
}

void StatImageToMove::Spawn(BuyRewardType imageType, Vector2 CanvasPos, Ref<RectTransform> target, float duration,
                            std::function<void()> OnMoveFinish, bool useAnchored) {
    Transform& canvas = Screens::SharedCanvas().GetTransform();
    const Ref icon = PoolManagement::ObjectPool::Spawn<StatImageToMove>("GUI/StatImageToMove", &canvas, {});
    icon->GetTransform().SetLocalScale(Vector3(1));
    // Behind the screens, or a pause would leave it hanging over the panel.
    icon->GetTransform().SetSiblingIndex(0);

    const Ref<RectTransform> rect = icon->cachedRectTransform();
    rect->FollowAnchors();
    if (useAnchored) {
        rect->SetAnchoredPosition(CanvasPos);
    } else {
        icon->GetTransform().SetPosition({CanvasPos, 0});
    }
    icon->image->Picture = Images::GetRewardImage(imageType);
    // The icon must be in place by now, because the routine takes the icon's current position as
    // the start of the flight.
    RoutineHandler::Run(SylvaHelperMethods::MoveTransformOnCurve(rect, target, duration, std::move(OnMoveFinish)));
}

void StatImageToMove::HandleDisable() {
    // Without a pool entry there is nothing to give back, and during loading the icon is not
    // despawned from here.
    if (po && !LoadingHandler::IsLoading()) po->Despawn(true);
}

} // namespace Sylva
