#include "Stray.h"

#include "Referee.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/heroine/PlayerController.h"

namespace Sylva::Drive {
namespace {

// In seconds.
constexpr float Holds[] = {0.05f, 0.1f, 0.1f, 0.35f, 0.35f, 0.8f, 2.5f};
constexpr float LongestPauses[] = {0.3f, 0.3f, 0.6f, 1.2f, 3};
constexpr float LongJumpHold = 0.35f;
constexpr float SecondJumpDelays[] = {0.35f, 0.15f};
constexpr float EscapeSeconds = 5;
/// A screen that he cannot close holds the game's time for ever.
constexpr double LongestRealTime = 40;

constexpr int RandomEscapes = 40;
/// She has got on when she is this far from where she stood, sideways or down.
constexpr float EscapeDistance = 1.2f;
constexpr float TeleportReach = 7;

template <std::size_t Count>
float OneOf(const float (&values)[Count], RandomSource& random) {
    return values[random.Range(0, static_cast<int>(Count))];
}

void Hold(Driver& driver, Vector2 spot, float seconds) {
    driver.Press(spot);
    driver.Wait(seconds);
    driver.Release();
    driver.Step();
}

bool Escapes(Driver& driver, const std::function<void()>& attempt) {
    return TryApart("", [&] {
        driver.AfterFrame = [from = Heroine().Position()] {
            const Vector3 moved = Heroine().Position() - from;
            if (std::max(std::abs(moved.x), -moved.y) > EscapeDistance) throw Settled();
        };
        attempt();
        throw std::runtime_error("she is still there");
    });
}

} // namespace

void Stray::Play(float seconds) {
    // He may have a finger down, and keeps it there for a while.
    driver.Wait(random.Range(0.0f, OneOf(LongestPauses, random)));
    driver.Release();
    driver.Step();
    const float end = Time::GameTime() + seconds;
    const double realEnd = driver.Now() + LongestRealTime;
    while (Time::GameTime() < end && driver.Now() < realEnd) {
        Touch();
        driver.Wait(random.Range(0.0f, OneOf(LongestPauses, random)));
    }
}

void Stray::Touch() {
    const Vector3 offset(random.Range(-TeleportReach, TeleportReach), random.Range(-TeleportReach, TeleportReach), 0);
    const Vector2 near = Camera::Main()->WorldToScreenPoint(Heroine().Position() + offset);
    // Only slow motion is worth aiming in, and never at the buttons along the top and the bottom.
    const Vector2 margin(0, Screen::Size().y / 5);
    const bool aims = Time::TimeScale() < 1;
    Hold(driver, aims ? glm::clamp(near, margin, Screen::Size() - margin) : Input::SpaceBarPosition(),
         OneOf(Holds, random));
}

bool HasWayOn(Driver& driver) {
    for (const float delay : SecondJumpDelays) {
        const bool jumpsOut = Escapes(driver, [&] {
            driver.Release();
            driver.Wait(1);
            Hold(driver, Input::SpaceBarPosition(), LongJumpHold);
            driver.Wait(delay);
            Hold(driver, Input::SpaceBarPosition(), EscapeSeconds);
        });
        if (jumpsOut) return true;
    }
    for (int seed = 0; seed < RandomEscapes; ++seed) {
        if (Escapes(driver, [&] { Stray(driver, seed).Play(EscapeSeconds); })) return true;
    }
    return false;
}

} // namespace Sylva::Drive
