/*
 * Moves one star in three steps, chained through OnCallback: the delay runs out, the periodic
 * callback blends scale and position, and the finish puts the star in its socket with the button
 * sound. StartStarMove stores the values that the later steps read.
 */
#include "game/screens/VictoryScreenGUIStars.h"

#include "game/screens/Screens.h"

namespace Sylva {

void VictoryScreenGUIStars::Describe(Fields<VictoryScreenGUIStars>& fields) {
    fields.Add("cachedRect", &VictoryScreenGUIStars::cachedRect);
}

void VictoryScreenGUIStars::StartStarMove(float delay, Vector3 fromScale, Vector3 toScale, float seconds,
                                          Vector3 startPos) {
    startScale = fromScale;
    endScale = toScale;
    duration = seconds;
    startPosition = startPos;
    // Placed before it is activated, so the star does not appear at its former spot.
    Place(startScale, startPosition);
    GetSceneObject().SetActive(true);
    StarMoveToken = CallbackManager::DelayedCallback(this, MID_DELAYED_STAR_MOVE, delay, /*unscaled*/ false);
}

void VictoryScreenGUIStars::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_DELAYED_STAR_MOVE:
        StarMoveToken = CallbackManager::PeriodicCallback(this, MID_STAR_MOVE, MID_ON_MOVE_FINISH, duration);
        return;
    case MID_STAR_MOVE: return Place(Lerp(startScale, endScale, time), Lerp(startPosition, endPosition, time));
    // Sets the exact end values, whatever the last periodic step was.
    case MID_ON_MOVE_FINISH: Place(endScale, endPosition); return Screens::PlayButtonSound();
    }
}

void VictoryScreenGUIStars::Place(Vector3 scale, Vector3 position) {
    cachedRect->GetTransform().SetLocalScale(scale);
    cachedRect->SetAnchoredPosition(position);
}

} // namespace Sylva
