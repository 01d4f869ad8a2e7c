/*
 * Turns the recorded platform positions that lie ahead of a point, and near it in height, into a
 * view height, leaving the range found in the shared statics.
 */
#include "game/heroine/PlatformController.h"

#include "game/heroine/PlayerController.h"

namespace Sylva::PlatformController {
namespace {

constexpr float RoomBelow = 3;
constexpr float RoomAbove = 5;
constexpr float BeyondAnyLevel = 1000;

} // namespace

float CurrentHeightForPlayerPos(Vector2 pos, float distanceX, float distanceY) {
    const float forward = PlayerController::IsPlayerDirectionReversed() ? -1.0f : 1.0f;
    float& MinY = Statics().MinY;
    float& MaxY = Statics().MaxY;
    // The range starts inverted, so finding no platform gives -2000, which the last line raises to
    // 0.
    MinY = BeyondAnyLevel;
    MaxY = -BeyondAnyLevel;
    for (const Vector2& platform : PositionValues()) {
        const float ahead = (platform.x - pos.x) * forward;
        const float apart = std::abs(platform.y - pos.y);
        if (ahead <= 0 || ahead >= distanceX || apart == 0 || apart >= distanceY) continue;

        MinY = std::min(MinY, platform.y - RoomBelow);
        // Platforms at heights 2 and 4 give -1 to 9, so 10.
        MaxY = std::max(MaxY, platform.y + RoomAbove);
    }
    return std::max(0.0f, MaxY - MinY);
}

} // namespace Sylva::PlatformController
