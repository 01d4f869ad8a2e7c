#include "Referee.h"
#include "Stray.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "game/heroine/AnimController.h"
#include "game/heroine/PlayerController.h"
#include "game/level/MapController.h"

namespace Sylva::Drive {
namespace {

// In seconds of the game's time.
constexpr float StraySeconds = 7;
constexpr float ShortestStop = 0.6f;
constexpr float LongestFall = 3;

/// The cheapest to play. She also jumps highest at it, and so gets to the most places.
constexpr double StrayFrameRate = 30;
constexpr float SmallestMove = 0.2f;
/// Faster than a bubble or a platform sinks.
constexpr float FallingSpeed = 2;
/// She has passed a tree of light when she has been in this area around it.
const Rect TreeReach = Rect::FromCorners({-1, -4}, {4, 20});
/// She has passed a shrine or the gate when she stands this far beyond it.
constexpr float PastPickUp = 3;
constexpr int MostReports = 6;

int AbilityCount() {
    const PlayerController& she = Heroine();
    return she.HasAbilityLightThrow + she.HasAbilityDoubleJump + she.HasAbilityLongJump + she.HasAbilityGlide;
}

/// Watches for what must not happen to any player, however badly he plays.
class Marshal {
public:
    Marshal(Driver& driver, const Route& route)
        : driver(driver), referee(driver, route), isPassed(CurrentMap().CheckPoints.size()) {
        for (const Ref<SceneObject>& object : CurrentMap().CurrSceneObjects) {
            if (object->GetComponent<IAbilityModifier>()) shrineX = object->GetTransform().Position().x;
        }
    }

    bool HasWon() const { return referee.HasWon(); }

    /// Keeps up with her, without judging.
    void Follow() {
        NoteFall();
        for (std::size_t index = 0; index < isPassed.size(); ++index) {
            if (TreeReach.Contains(Heroine().Position() - CurrentMap().CheckPoints[index])) isPassed[index] = true;
        }
    }

    /// Throws `Settled` when she has won or has died fairly.
    void operator()() {
        if (HasWon()) throw Settled();
        if (Heroine().IsDead()) JudgeDeath();
        Follow();
        JudgePickUps();
        JudgeStop();
    }

private:
    struct Moment {
        Vector2 Place;
        float GameTime;
    };

    /// A fall begins below the ground that she left: until then it is the end of a jump.
    void NoteFall() {
        const float height = Heroine().Position().y;
        if (Heroine().IsLanded()) groundHeight = height;
        const bool isGliding = Heroine().animController->CurrentState() == AnimController::GlidingState;
        const bool isFalling = !isGliding && Heroine().Body().Velocity().y < -FallingSpeed;
        if (height >= groundHeight || !isFalling) fallingSince = Time::GameTime();
    }

    void JudgeDeath() const {
        const int tree = Heroine().GetClosestCheckpointIndex(Heroine().Position());
        if (!isPassed[tree]) Blow(Format("has not passed tree {0}, but comes back there after dying", tree));
        const float fall = Time::GameTime() - fallingSince;
        if (fall > LongestFall) Blow(Format("falls for {0} s to die", Rounded(fall)));
        throw Settled();
    }

    void JudgePickUps() const {
        if (!Heroine().IsLanded()) return;
        const Vector3 place = Heroine().Position();
        if (place.x > shrineX + PastPickUp && AbilityCount() == abilitiesAtStart) Blow("has missed the ability");
        const Vector3 pastGate = place - CurrentMap().EndPoint;
        if (pastGate.x > PastPickUp && std::abs(pastGate.y) < PastPickUp) Blow("has missed the gate");
    }

    void JudgeStop() {
        const Vector2 place = Heroine().Position();
        if (!stop || std::abs(place.x - stop->Place.x) > SmallestMove || Heroine().IsInBubble()) {
            stop = {place, Time::GameTime()};
            isStopJudged = false;
        }
        // Wedged between two things, she rests without having landed.
        const bool isAtRest = std::exchange(lastPlace, place) == place || Heroine().IsLanded();
        if (isStopJudged || !isAtRest || Time::GameTime() - stop->GameTime < ShortestStop) return;
        isStopJudged = true;
        if (!HasWayOn(driver)) Blow("can neither go on nor die");
    }

    Driver& driver;
    Referee referee;
    std::vector<bool> isPassed;
    float shrineX = Infinity;
    int abilitiesAtStart = AbilityCount();
    float groundHeight = Infinity;
    float fallingSince = 0;
    Vector2 lastPlace{0, 0};
    std::optional<Moment> stop;
    bool isStopJudged = false;
};

} // namespace

bool Stumble(Driver& driver, const Route& route, int straysPerSecond) {
    return TryApart("strays", [&] {
        Marshal marshal(driver, route);
        const float start = Time::GameTime();
        int strays = 0;
        int faults = 0;
        const auto sendStrays = [&] {
            if (marshal.HasWon()) return;
            marshal.Follow();
            for (; faults < MostReports && strays < (Time::GameTime() - start) * straysPerSecond; ++strays) {
                faults += !TryApart(Format("straying from {0}", WhereSheIs()), [&] {
                    driver.SetFramesPerSecond(StrayFrameRate);
                    driver.AfterFrame = std::ref(marshal);
                    Stray(driver, strays).Play(StraySeconds);
                });
            }
        };
        driver.AfterFrame = std::ref(sendStrays);
        route.Play(driver);
        if (faults > 0) throw std::runtime_error(Format("{0} of {1} were treated unfairly", faults, strays));
    });
}

} // namespace Sylva::Drive
