#include "Referee.h"

#include "engine/base/Format.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/elements/Darkness.h"
#include "game/heroine/CameraController.h"
#include "game/heroine/PlayerController.h"
#include "game/level/MapController.h"
#include "game/tables/Layers.h"

#include <iostream>

namespace Sylva::Drive {
namespace {

constexpr std::pair<int, int> ScreenSizes[] = {{1366, 768}, {1024, 768}};
/// The seconds that a player needs between seeing a thing and touching the screen.
constexpr double ReactionTime = 0.7;
/// What he saw within this many seconds before that he remembers, although a jump has taken the view off it.
constexpr double Memory = 1.5;
/// No jump lasts longer. Of a glide or a chain of flowers only this much is judged: the rest is seen on the way.
constexpr double LongestLeap = 2.5;
/// Only a portal or a teleport moves her this far in a frame.
constexpr float LongestStep = 2;
/// A finger that was down for longer than this many seconds was gliding, so lifting it is a decision too.
constexpr double LongestJumpHold = 0.6;
/// Darkness this near her way is a danger, and an orb this near it shows the way.
constexpr float DangerReach = 2.2f;
constexpr float OrbReach = 1.2f;
/// How far inside the view a thing must be to be noticed.
constexpr float ViewMargin = 0.2f;
constexpr float GroundStep = 0.5f;
constexpr float LongestLanding = 8;

/// Follows a run, and judges each landing and each danger by what the view held before the touch that dealt with it.
class Lookout {
public:
    explicit Lookout(const Driver& driver) : driver(driver) {
        for (const Ref<SceneObject>& orb : CurrentMap().PickupLights) {
            orbs.push_back(orb->GetTransform().Position());
        }
        for (const Ref<SceneObject>& object : CurrentMap().CurrSceneObjects) {
            if (auto* darkness = object->GetComponentInChildren<Darkness>()) dangers.push_back(darkness);
        }
    }

    void operator()() {
        const Camera& camera = *Camera::Main();
        const Vector2 middle = camera.GetTransform().Position();
        const Vector2 half = Vector2(camera.Aspect(), 1) * camera.OrthographicSize - ViewMargin;
        frames.push_back({driver.Now(), Heroine().Position(), Rect::FromCorners(middle - half, middle + half)});
        NoteDecision();

        std::erase_if(dangers, [this](const Ref<Darkness>& danger) {
            const Vector2 place = danger->GetTransform().Position();
            const bool isMet = glm::distance(place, frames.back().Place) < DangerReach;
            if (isMet) Judge("darkness", {place});
            return isMet;
        });
        const bool isLanded = Heroine().IsLanded();
        if (std::exchange(wasLanded, isLanded) == isLanded || !isLanded) return;
        if (decision) Judge("landing", GroundBehindHer());
        decision.reset();
    }

    int Faults = 0;

private:
    struct Frame {
        double Time;
        Vector2 Place;
        Rect View;
    };

    void NoteDecision() {
        for (const Touch& touch : Input::Touches()) {
            if (touch.Phase == TouchPhase::Began) pressedAt = driver.Now();
            const bool endsGlide = touch.Phase == TouchPhase::Ended && driver.Now() - pressedAt > LongestJumpHold;
            if (touch.Phase == TouchPhase::Began || (endsGlide && !Heroine().IsLanded())) decision = frames.size() - 1;
        }
        if (!decision) return;
        if (driver.Now() - frames[*decision].Time > LongestLeap) ++*decision;
        if (frames.size() > 1 && glm::distance(frames.back().Place, frames.end()[-2].Place) > LongestStep) {
            decision.reset();
        }
    }

    /// Points on the surface that she has landed on, from her feet back to its edge.
    static std::vector<Vector2> GroundBehindHer() {
        const Vector2 back(PlayerController::IsPlayerDirectionReversed() ? GroundStep : -GroundStep, 0);
        std::vector<Vector2> points;
        for (Vector2 above = Heroine().Position(); std::ssize(points) < LongestLanding / GroundStep;) {
            const RaycastHit2D hit = Physics2D::Raycast(above, {0, -1}, 1, {Layers::PLATFORMS_LAYERMASK});
            if (!hit) break;
            points.push_back(hit.Point);
            above = hit.Point + back + Vector2(0, GroundStep);
        }
        if (points.empty()) points.push_back(Vector2(Heroine().Position()) - Vector2(0, GroundStep));
        return points;
    }

    void Judge(std::string_view what, std::vector<Vector2> signs) {
        const std::span flight = std::span(frames).subspan(decision.value_or(frames.size() - 1));
        const double deadline = flight.front().Time - ReactionTime;
        if (deadline < frames.front().Time) return;

        const Vector2 place = signs.front();
        std::ranges::copy_if(orbs, std::back_inserter(signs), [&](Vector2 orb) {
            const auto passes = [orb](const Frame& frame) { return glm::distance(frame.Place, orb) < OrbReach; };
            // Orbs at the take-off say nothing of where it leads.
            return decision && std::ranges::any_of(flight.subspan(flight.size() / 2), passes);
        });
        const bool wasSeen = std::ranges::any_of(frames, [&](const Frame& frame) {
            return frame.Time <= deadline && frame.Time > deadline - Memory &&
                   std::ranges::any_of(signs, [&](Vector2 sign) { return frame.View.Contains(sign); });
        });
        if (wasSeen) return;
        ++Faults;
        std::cout << Format("the {0} at x {1}, y {2} is not seen in time from x {3}, y {4}\n", what, Rounded(place.x),
                            Rounded(place.y), Rounded(flight.front().Place.x), Rounded(flight.front().Place.y));
    }

    const Driver& driver;
    std::vector<Vector2> orbs;
    /// Those that she has yet to meet.
    std::vector<Ref<Darkness>> dangers;
    std::vector<Frame> frames;
    /// The frame of the last touch that shaped this flight.
    std::optional<std::size_t> decision;
    double pressedAt = 0;
    bool wasLanded = false;
};

} // namespace

bool CheckSight(Driver& driver, const Route& route) {
    bool isAllSeen = true;
    for (const auto& [width, height] : ScreenSizes) {
        isAllSeen &= TryApart(Format("at {0}x{1}", width, height), [&] {
            Screen::SetSize(width, height);
            CameraController::currentCam->SetXModifier(CameraController::DefaultXModifier);
            const Referee referee(driver, route);
            Lookout lookout(driver);
            driver.AfterFrame = [&] {
                if (!referee.HasWon()) lookout();
            };
            route.Play(driver);
            if (lookout.Faults > 0) throw std::runtime_error("she leaps into the unseen");
        });
    }
    return isAllSeen;
}

} // namespace Sylva::Drive
