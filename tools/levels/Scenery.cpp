/*
 * Chooses where scenery goes in a level and returns it as placements, leaving the level itself
 * unchanged. Dress runs the planting passes over each ground and island surface once per dressing.
 * Plant walks a surface from left to right and asks HasRoom before it puts a prop down. The random
 * choices are seeded by dressing and surface, so the same level gives the same scenery. AddStems
 * appends to the same list at the end, whether or not anything is dressed.
 */
#include "levels/Scenery.h"

#include "engine/base/Random.h"

namespace Sylva::Levels {

namespace {

// The order matters, since Plantings picks its choices by position: 0 to 2 are trees, 3 to 6
// bushes and rocks, 7 to 10 plants. The two landmarks belong to no pass and are reached only
// through FindProp.
constexpr Prop Props[] = {
    {"tree1", 1.2f, 4.6f},     {"tree2", 1, 3.6f},     {"tree3", 0.8f, 2.6f},   {"bush1", 1.3f, 1},
    {"bush2", 1, 0.8f},        {"rock1", 1, 0.9f},     {"rock2", 0.6f, 0.5f},   {"plant1", 0.45f, 1.2f},
    {"plant2", 0.55f, 0.7f},   {"plant3", 0.3f, 0.9f}, {"plant4", 0.45f, 0.9f}, {"landmark1", 2, 3.8f},
    {"landmark2", 1.6f, 2.5f},
};

/// One pass of planting: which props it picks from, and how far apart it puts them.
struct Planting {
    std::span<const Prop> Choice;
    float LeastGap, MostGap;
    /// Trees are left out of a low dressing. They stand upright, and their crowns need room beside an element.
    bool Tall = false;
};

constexpr Planting Plantings[] = {
    {std::span(Props).subspan(0, 3), 6, 15, true},
    {std::span(Props).subspan(3, 4), 3.5f, 9},
    {std::span(Props).subspan(7, 4), 1.3f, 4},
};

constexpr float SmallestScale = 0.8f;
constexpr float LargestScale = 1.15f;
// The step to the next try when a spot is refused. Unlike the gaps, it is not divided by the
// density.
constexpr float RetryStep = 0.7f;
constexpr float CrownRoom = 1.4f;
constexpr float LeastStem = 0.3f;

// Tests with the largest scale, because Plant draws the real one only after the spot is accepted.
bool HasRoom(const Level& level, const Surface& surface, const Prop& prop, Vector2 foot, bool tall) {
    const float reach = prop.Reach * LargestScale;
    if (!surface.Spans(foot.x - reach) || !surface.Spans(foot.x + reach)) return false;

    const float width = reach + (tall ? CrownRoom : 0);
    const auto overhangs = [&](const Surface& other) {
        const Vector2 nearest = other.At(std::clamp(foot.x, other.From.x, other.To.x));
        const float above = nearest.y - foot.y;
        // The extra 1 also covers growth: tree1 at full scale is 4.6 * 1.15 = 5.29 high, which is
        // less than 4.6 + 1.
        return other.Kind != SurfaceKind::Ground && std::abs(nearest.x - foot.x) < width && above > 0 &&
               above < prop.Height + 1;
    };
    const auto crowds = [&](const Placement& object) {
        const Vector2 offset = object.Position - foot;
        // A small prop may stand right at the edge of a scenery object's own reach, while a tree
        // keeps its full width away.
        const float room = object.Plays == Role::Scenery && !tall ? 0 : width;
        return object.Reach > 0 && std::abs(offset.x) < object.Reach * std::abs(object.Scale.x) + room &&
               offset.y > -1.5f && offset.y < prop.Height + 1;
    };
    // Only the level's own objects count here, not what was planted before, so props of different
    // passes may overlap.
    return std::ranges::none_of(level.Surfaces, overhangs) && std::ranges::none_of(level.Objects, crowds);
}

void Plant(const Level& level, const Dressing& dressing, const Surface& surface, const Planting& planting,
           RandomSource& random, std::vector<Placement>& planted) {
    const int kinds = static_cast<int>(planting.Choice.size());
    int kind = random.Range(0, kinds);
    // Density divides the gaps, so 2 plants twice as tightly. It must not be 0.
    float x = std::max(surface.From.x, dressing.From) + random.Range(0.0f, planting.LeastGap) / dressing.Density;
    while (x < std::min(surface.To.x, dressing.To)) {
        // A step of 1 to kinds - 1 cannot land on the kind tried last: with 3 kinds, 1 plus 2
        // wraps round to 0.
        kind = (kind + random.Range(1, kinds)) % kinds;
        const Prop& prop = planting.Choice[kind];
        if (!HasRoom(level, surface, prop, surface.At(x), planting.Tall)) {
            x += RetryStep;
            continue;
        }
        const float scale = random.Range(SmallestScale, LargestScale);
        // Trees are lit from the right, so only small things are mirrored.
        const bool mirrored = !planting.Tall && random.Range(0, 2) == 0;
        // A tree stays upright on a slope, so it is sunk by half the gradient: 0.4 lowers it by
        // 0.2. Small props tilt with the surface instead.
        planted.push_back({.Path = level.Regional(Capitalised(prop.Name)),
                           .Position = surface.At(x) - Vector2(0, planting.Tall ? std::abs(surface.Gradient()) / 2 : 0),
                           .Scale = {mirrored ? -scale : scale, scale},
                           .Angle = planting.Tall ? 0 : surface.Angle(),
                           .Plays = Role::Scenery});
        x += random.Range(planting.LeastGap, planting.MostGap) / dressing.Density;
    }
}

/// Bubble flowers turn to take aim, so the stem of one in the air is an upright object of its own.
void AddStems(const Level& level, std::vector<Placement>& planted) {
    for (const Placement& object : level.Objects) {
        const auto bears = [&](const Surface& surface) {
            return surface.Spans(object.Position.x) &&
                   std::abs(surface.At(object.Position.x).y - object.Position.y) < LeastStem;
        };
        if (object.Path == "Level/BubbleFlower" && std::ranges::none_of(level.Surfaces, bears)) {
            planted.push_back({.Path = "Level/Stem", .Position = object.Position, .Plays = Role::Scenery});
        }
    }
}

} // namespace

const Prop* FindProp(std::string_view name) {
    const auto found = std::ranges::find(Props, name, &Prop::Name);
    return found == std::end(Props) ? nullptr : found;
}

std::vector<Placement> Dress(const Level& level) {
    std::vector<Placement> planted;
    for (const Dressing& dressing : level.Dressings) {
        for (const Surface& surface : level.Surfaces) {
            if (surface.Kind != SurfaceKind::Ground && surface.Kind != SurfaceKind::Island) continue;
            // A generator for each surface keeps a change on one from reshuffling the others. The
            // passes share it, so extra draws in one pass do change the later passes on that
            // surface.
            RandomSource random(static_cast<std::uint64_t>(dressing.Seed) << 32 ^ RoundToInt(surface.From.x * 16));
            for (const Planting& planting : Plantings) {
                if (dressing.Trees || !planting.Tall) Plant(level, dressing, surface, planting, random, planted);
            }
        }
    }
    AddStems(level, planted);
    return planted;
}

} // namespace Sylva::Levels
