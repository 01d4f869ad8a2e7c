/*
 * Plays a route once and prints what happens on the way: each touch, each bubble entered or left
 * and each landing, with her place. A callback after every frame does the watching, and it runs
 * the referee first, so a failed run throws before that frame is told. Once the gate is reached,
 * the result is printed and later frames are passed over.
 */
#include "Referee.h"

#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "game/heroine/PlayerController.h"
#include "game/level/MapController.h"

#include <iostream>

namespace Sylva::Drive {
namespace {

std::string Tell(std::string_view event) {
    const Vector3 place = Heroine().Position();
    return Format("{0} {1},{2}", event, Rounded(place.x), Rounded(place.y));
}

void TellResult(double seconds) {
    std::string missed;
    int found = 0;
    for (const Ref<SceneObject>& orb : CurrentMap().PickupLights) {
        // A collected orb may be gone altogether or merely switched off, and both count as found.
        const bool isLeft = orb && orb->IsActiveSelf();
        if (isLeft) missed += ' ' + Rounded(orb->GetTransform().Position().x);
        found += !isLeft;
    }
    std::cout << Format("\nwon in {0} s with {1} of {2} orbs; missed at x:{3}\n", Rounded(seconds), found,
                        CurrentMap().PickupLights.size(), missed);
}

} // namespace

bool Trace(Driver& driver, const Route& route) {
    return TryApart("\ntrace", [&] {
        Referee referee(driver, route);
        const double start = driver.Now();
        bool hasWon = false;
        // Starts as false, so she also "lands" on the first frame if she begins on the ground.
        bool wasLanded = false;
        bool wasInBubble = false;
        driver.AfterFrame = [&] {
            referee();
            if (referee.HasWon()) {
                // The route may play on after the win, so the exchange lets only the first such
                // frame print the result.
                if (!std::exchange(hasWon, true)) TellResult(driver.Now() - start);
                return;
            }
            for (const Touch& touch : Input::Touches()) {
                if (touch.Phase == TouchPhase::Began) std::cout << Tell("touch") << "  ";
            }
            const bool isInBubble = Heroine().IsInBubble();
            if (std::exchange(wasInBubble, isInBubble) != isInBubble) {
                std::cout << Tell(isInBubble ? "bubble" : "pop") << "  ";
            }
            const bool isLanded = Heroine().IsLanded();
            if (std::exchange(wasLanded, isLanded) != isLanded && isLanded) std::cout << Tell("land") << '\n';
        };
        route.Play(driver);
        referee.RequireWin();
    });
}

} // namespace Sylva::Drive
