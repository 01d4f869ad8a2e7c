/*
 * Sets the material's horizontal texture offset on each update.
 */
#include "game/elements/DarkMatController.h"

#include "engine/base/Time.h"

namespace Sylva {

void DarkMatController::Describe(Fields<DarkMatController>& fields) {
    fields.Add("mat", &DarkMatController::mat);
    fields.Add("scrollSpeed", &DarkMatController::scrollSpeed);
}

void DarkMatController::OnEnable() {
    UpdateToken = CallbackManager::OnUpdate(this, MID_UPDATE);
}

void DarkMatController::OnCallback(int, float) {
    // Taken from the total time and not summed up, so frame rate cannot make it drift: speed 0.5
    // gives 1.5 after three seconds.
    tmpVector.x = scrollSpeed * Time::GameTime();
    mat->MainTextureOffset = tmpVector;
}

} // namespace Sylva
