/*
 * Checks a level that has been read and gathers a fault for each broken rule instead of stopping
 * at the first. Check finds the one start and the one end, without which it gives up early, then
 * runs the checks on ground, checkpoints, spacing, portals and the boss. Limits on size and safe
 * stretches apply only to levels for the game. The checks share the fault list, and those that
 * care about gaps probe the surfaces in small steps through GapWithin.
 */
#include "levels/Rules.h"

namespace Sylva::Levels {

namespace {

constexpr float ShortestLevel = 160;
constexpr float LongestLevel = 350;
constexpr int FewestOrbs = 30;
constexpr int MostOrbs = 60;
constexpr int FewestTrees = 3;
constexpr int MostTrees = 5;

/// Four seconds of running, and two.
constexpr float SafeAfterStart = 14;
// At the run speed of 3.5 used by the Reader, 7 is two seconds and 14 is four.
constexpr float SafeAfterTree = 7;
/// Darkness further than this above or below her is on another route.
constexpr float RouteHeight = 2.5f;
constexpr float InterruptionsApart = 3;
constexpr float TeleportsApart = 4.5f;
/// Half her height, and the depth of the thickest platform.
constexpr float ArrivalRoom = 0.5f;
constexpr float PlatformDepth = 2;
/// How long before a gap the boss may be told to jump.
constexpr float BossRunUp = 4;
// Surfaces are sampled this far apart, so the x reported for a gap can lie up to one step past its
// true edge.
constexpr float ProbeStep = 0.25f;
constexpr float Tolerance = 0.01f;

class RuleChecker {
public:
    explicit RuleChecker(const Level& level) : level(level) {}

    std::vector<Fault> Check(Purpose purpose) {
        const Placement* start = One(Role::Start, "a level has one start");
        const Placement* end = One(Role::End, "a level has one end");
        // The checks below dereference both, so nothing more is checked without them. One has
        // already recorded the fault.
        if (!start || !end) return faults;
        Require(end->Position.x > start->Position.x, *end, "the end lies to the right of the start");

        CheckGround();
        CheckCheckpoints(*start);
        CheckSpacing();
        CheckPortals();
        CheckBoss();
        if (purpose == Purpose::Game) {
            CheckMeasures(*start, *end);
            CheckSafety(*start, SafeAfterStart, "the four seconds after the start are safe");
            for (const Placement* tree : level.All(Role::Checkpoint)) {
                CheckSafety(*tree, SafeAfterTree, "the two seconds after a tree of light are safe");
            }
        }
        return faults;
    }

private:
    void Require(bool holds, const Placement& object, std::string_view rule) {
        // Adds a fault and carries on, so later checks must not rely on this rule having held.
        if (!holds) faults.push_back({object.LineNumber, std::string(rule)});
    }

    const Placement* One(Role role, std::string_view rule) {
        const auto found = level.All(role);
        if (found.size() == 1) return found.front();
        faults.push_back({found.empty() ? 1 : found.back()->LineNumber, std::string(rule)});
        return nullptr;
    }

    /// Reports the later of any two objects of a role that clash.
    template <class Clash>
    void RequireApart(Role role, std::string_view rule, Clash clash) {
        const auto objects = level.All(role);
        for (auto later = objects.begin(); later != objects.end(); ++later) {
            // Each pair is tested once. Three objects on one spot give three faults: one for the
            // second and two for the third.
            for (auto earlier = objects.begin(); earlier != later; ++earlier) {
                if (clash(**earlier, **later)) {
                    Require(false, **later, Format("{0} (see line {1})", rule, (*earlier)->LineNumber));
                }
            }
        }
    }

    /// The first x of a span with no surface, if there is one.
    std::optional<float> GapWithin(float from, float to) const {
        for (float x = from; x < to; x += ProbeStep) {
            // The second look, 0.01 further on, keeps a hairline seam between two surfaces from
            // counting as a gap.
            if (!level.SurfaceAt(x) && !level.SurfaceAt(x + Tolerance)) return x;
        }
        return std::nullopt;
    }

    void CheckGround() {
        for (const Surface& later : level.Surfaces) {
            // The span holds the surfaces before `later`, found by its address, so the outer loop
            // must take it by reference and not as a copy.
            for (const Surface& earlier : std::span(level.Surfaces.data(), &later)) {
                // The nearer right end minus the further left end: 0 to 10 and 8 to 20 share 2,
                // neighbours that meet at 10 share 0, and separate ones come out negative.
                const float shared = std::min(earlier.To.x, later.To.x) - std::max(earlier.From.x, later.From.x);
                if (earlier.Kind == SurfaceKind::Ground && later.Kind == SurfaceKind::Ground && shared > Tolerance) {
                    faults.push_back(
                        {later.LineNumber, Format("ground does not overlap (see line {0})", earlier.LineNumber)});
                }
            }
        }
        for (const Placement& object : level.Objects) {
            const bool mustBeReached = object.Plays == Role::Orb || object.Plays == Role::Start ||
                                       object.Plays == Role::End || object.Plays == Role::Checkpoint ||
                                       object.Plays == Role::Interruption;
            // The margin of 0.1 lets an object rest on the surface, or a hair below it, without
            // counting as buried.
            Require(!mustBeReached || !level.IsBuried(object.Position, 0.1f), object,
                    "nothing that she must reach is inside the ground");
        }
    }

    void CheckCheckpoints(const Placement& start) {
        // The first tree must pass both bounds: a start at x 2 asks for more than 3, while a start
        // at x -5 asks for more than 0.
        float previous = std::max(0.0f, start.Position.x + 1);
        for (const Placement* tree : level.All(Role::Checkpoint)) {
            Require(tree->Position.x > previous && tree->LineNumber > start.LineNumber, *tree,
                    "trees of light are listed after the start by rising x, past x 0 and more than 1 past the start");
            // Keeps the furthest x so far, so a misplaced tree does not lower the bar: in 50, 30,
            // 40 both of the last two are reported.
            previous = std::max(previous, tree->Position.x);
        }
    }

    void CheckSpacing() {
        const auto nearerThan = [](float distance) {
            // The distance is captured by value because the inner lambda outlives the call that
            // makes it.
            return [distance](const Placement& a, const Placement& b) {
                return glm::distance(a.Position, b.Position) < distance;
            };
        };
        RequireApart(Role::Interruption, "pick-ups, boxes and tap alerts are kept apart",
                     nearerThan(InterruptionsApart));
        RequireApart(Role::Teleport, "teleport areas do not overlap", nearerThan(TeleportsApart));
        RequireApart(Role::Lethal, "lethal areas do not overlap", [](const Placement& a, const Placement& b) {
            const Vector2 apart = glm::abs(a.Position - b.Position);
            // Treats each area as an upright box, `Reach` times its scale to either side and
            // `Scale.y` high, and both axes must overlap. The absolute value is for flipped areas,
            // whose x scale is negative. With a reach of 1 and a scale of 2 each, centres less
            // than 3.99 apart overlap in x.
            return apart.x < a.Reach * std::abs(a.Scale.x) + b.Reach * std::abs(b.Scale.x) - Tolerance &&
                   apart.y < (a.Scale.y + b.Scale.y) / 2;
        });
    }

    void CheckPortals() {
        RequireApart(Role::Portal, "portals have unique names",
                     [](const Placement& a, const Placement& b) { return a.Name == b.Name; });
        const auto portals = level.All(Role::Portal);
        for (const Placement* portal : portals) {
            const Vector2 place = portal->Position;
            const auto isPartner = [&](const Placement* other) {
                // A portal cannot be its own partner.
                return other != portal && other->Name == portal->Partner;
            };
            const auto blocks = [&](const Surface& surface) {
                const float above = place.y - surface.At(place.x).y;
                // Ground blocks at any depth, other solids only to 2 below their top, and ledges
                // not at all. A portal 0.4 above an island is blocked, and one 3 below it is
                // clear, but 3 below ground is still blocked.
                return surface.Kind != SurfaceKind::Ledge && surface.Spans(place.x) && above < ArrivalRoom &&
                       (surface.Kind == SurfaceKind::Ground || above > -PlatformDepth);
            };
            Require(place.x > 0, *portal, "portals lie past x 0");
            // An empty partner is allowed, for a portal that leads nowhere.
            Require(portal->Partner.empty() || std::ranges::any_of(portals, isPartner), *portal,
                    "a portal leads to another portal");
            Require(std::ranges::none_of(level.Surfaces, blocks), *portal, "portals are clear of solids");
        }
    }

    void CheckBoss() {
        // Either end of a chase calls for the other. Boss-jumps alone do not make a chase, so they
        // are not checked.
        if (level.All(Role::BossSpawn).empty() && level.All(Role::BossExit).empty()) return;
        const Placement* spawn = One(Role::BossSpawn, "a chase has one boss");
        const Placement* exit = One(Role::BossExit, "a chase has one boss-exit");
        if (!spawn || !exit) return;
        const float from = spawn->Position.x;
        const float to = exit->Position.x;
        Require(to > from, *exit, "the boss's exit lies to the right of its spawn");
        for (const Placement* tree : level.All(Role::Checkpoint)) {
            // A tree exactly at the spawn or the exit counts as inside the chase.
            Require(tree->Position.x < from || tree->Position.x > to, *tree, "there is no checkpoint during a chase");
        }

        // Goes from gap to gap. Each needs a boss-jump at most at the gap and less than 4 before
        // it: a gap found at x 20.25 takes one from just past 16.25 up to 20.25.
        for (auto gap = GapWithin(from, to); gap;) {
            const auto clears = [&](const Placement* zone) {
                return zone->Position.x <= *gap && zone->Position.x > *gap - BossRunUp;
            };
            Require(
                std::ranges::any_of(level.All(Role::BossJump), clears), *spawn,
                Format("every gap on the boss's way has a boss-jump just before it (the gap at x {0} has none)", *gap));
            // Steps across the gap to the next surface, where the search goes on. There is no
            // surface at the gap itself, so this moves at least one step and the outer loop must
            // end. If the exit comes first, GapWithin gets an empty span and returns nothing.
            float landing = *gap;
            while (landing < to && !level.SurfaceAt(landing)) {
                landing += ProbeStep;
            }
            gap = GapWithin(landing, to);
        }
    }

    void CheckMeasures(const Placement& start, const Placement& end) {
        // The parameters are generic so that lengths, which are floats, and counts can share the
        // test and the message. A value equal to either bound passes.
        const auto within = [&](std::string_view what, auto value, auto least, auto most) {
            Require(least <= value && value <= most, end,
                    Format("a level has {0} to {1} {2}, not {3}", least, most, what, value));
        };
        // A level that doubles back is longer than it is wide.
        const bool doublesBack = std::ranges::any_of(level.Objects, &Placement::Reverses);
        // A level with an object that reverses may be as short as 80, but the upper bound stays
        // the same.
        within("units of length", end.Position.x - start.Position.x, ShortestLevel / (doublesBack ? 2 : 1),
               LongestLevel);
        within("orbs", std::ssize(level.All(Role::Orb)), FewestOrbs, MostOrbs);
        within("trees of light", std::ssize(level.All(Role::Checkpoint)), FewestTrees, MostTrees);
    }

    void CheckSafety(const Placement& spawn, float distance, std::string_view rule) {
        const Vector2 from = spawn.Position;
        // Only the first gap is reported for each spawn.
        if (const auto gap = GapWithin(from.x, from.x + distance)) {
            Require(false, spawn, Format("{0} (there is a gap at x {1})", rule, *gap));
        }
        for (const Placement& object : level.Objects) {
            if (object.Plays != Role::Lethal && object.Plays != Role::MovingLethal) continue;
            const Vector2 offset = object.Position - from;
            // A hazard behind the spawn counts only while its reach extends past her, and one
            // ahead is measured to its centre. With a distance of 14, a hazard 13 ahead and 2 up
            // is in the way, but one 2.5 up is not.
            const bool inTheWay = offset.x > -object.Reach && offset.x < distance && std::abs(offset.y) < RouteHeight;
            // The fault goes to the line of the hazard and names that of the spawn, so one hazard
            // may be reported for several spawns.
            Require(!inTheWay, object, Format("{0} (see line {1})", rule, spawn.LineNumber));
        }
    }

    // Held by reference, so the level must outlive the checker.
    const Level& level;
    std::vector<Fault> faults;
};

} // namespace

std::vector<Fault> CheckRules(const Level& level, Purpose purpose) {
    return RuleChecker(level).Check(purpose);
}

} // namespace Sylva::Levels
