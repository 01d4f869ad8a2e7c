/*
 * Plays levels along their routes, each in a copy of this process, and gathers what their frames
 * cost. A Surveyor is hooked into the driver's frame callback: first to time the frame that builds
 * the level, then to time and sample the frames of play. Its LevelCost is plain data, so it can be
 * copied back to the calling process. SurveyLevels keeps the results for later calls.
 */
#include "bench/game/Survey.h"

#include "bench/game/Figures.h"
#include "bench/game/Processes.h"
#include "drive/GameState.h"
#include "engine/assets/Resources.h"
#include "engine/base/Lasting.h"
#include "engine/base/Time.h"
#include "engine/graphics/FrameCost.h"
#include "engine/graphics/Graphics.h"
#include "game/app/AppController.h"
#include "game/level/MapController.h"
#include "game/level/MapDatabase.h"
#include "support/Allocations.h"

#include <numeric>

namespace Sylva::Bench {
namespace {

/// Working out the fill takes longer than a frame does, so it is sampled.
constexpr int FramesPerFillSample = 4;

// Repeats a level's objects to the right, where copies counts the original too. Each copy is
// shifted by a multiple of the distance between the outermost objects: with x from 0 to 100 and
// three copies, the shifts are 100 and 200. The map must hold at least one object.
void Lengthen(int level, int copies) {
    MapData map = MapDatabase::GetMap(level);
    const std::vector<MapObject> originals = map.Objects;
    const auto [first, last] = std::ranges::minmax(originals, {}, [](const MapObject& one) { return one.Position.x; });
    for (int copy = 1; copy < copies; ++copy) {
        for (MapObject object : originals) {
            const auto is = [&object](std::string_view name) { return object.Path.ends_with(name); };
            if (is("/Backdrop") || is("/Start") || is("/EndGate")) continue;
            object.Position.x += static_cast<float>(copy) * (last.Position.x - first.Position.x);
            map.Objects.push_back(object);
        }
    }
    // This has to happen before the level is entered, so that it is built from the longer map.
    Resources::Provide(MapDatabase::FileOf(level), ToJson(map));
}

/// Runs the frames of one level and keeps their figures.
class Surveyor {
public:
    explicit Surveyor(int level) { cost.Level = level; }

    void RunLoadingFrame() {
        const double start = ThreadTime();
        RunFrame();
        // Only the first frame that leaves a controller behind is kept; the later loading frames
        // find BuildTime already set.
        if (MapController::currentController && cost.BuildTime == 0) cost.BuildTime = ThreadTime() - start;
    }

    void RunPlayingFrame() {
        // A frame counts only if play is steady both before and after it, which drops the one in
        // which the level is completed.
        const bool wasSteady = IsSteady();
        const DrawList* list = nullptr;
        const double start = ThreadTime();
        const std::size_t allocations =
            AllocationsDuring([&list] { RunDrawnFrame([&list] { list = &Graphics::Prepare(); }); });
        const double time = ThreadTime() - start;
        if (!wasSteady || !IsSteady()) return;

        times.push_back(time);
        cost.Allocations += static_cast<int>(allocations);
        // Frames 4, 8, 12 and so on are sampled, after the clock has been read, so that working
        // out the fill is not in the frame's time.
        if (++cost.SteadyFrames % FramesPerFillSample == 0) Sample(FrameCost::Of(*list));
    }

    LevelCost Result() {
        cost.FrameTime = Percentile(times, 0.5);
        return cost;
    }

private:
    /// From her first stride until the gate takes her, while no screen is open but the HUD.
    bool IsSteady() {
        const auto number = [](std::string_view field) { return std::get<double>(Drive::ReadField(field)); };
        // This latches, so standing still later on does not end the steady stretch.
        hasSetOff |= number("vx") != 0;
        return hasSetOff && number("completed") < cost.Level &&
               Drive::OpenScreens() == Drive::Names{"IngameGUIController"};
    }

    // Keeps the worst single frame and the worst stretch, the latter as a sliding mean over the
    // last 360 / 4 = 90 samples. With fewer samples than that, the stretch's fill and start stay
    // zero.
    void Sample(const FrameCost& frame) {
        constexpr int StretchSamples = StretchFrames / FramesPerFillSample;
        cost.Fill = std::max(cost.Fill, frame.Fill);
        cost.DrawCalls = std::max(cost.DrawCalls, frame.DrawCalls);

        fills.push_back(frame.Fill);
        frameCounts.push_back(Time::FrameCount());
        if (fills.size() < StretchSamples) return;
        const float mean = std::accumulate(fills.end() - StretchSamples, fills.end(), 0.0f) / StretchSamples;
        // On a tie the earlier stretch stays.
        if (mean <= cost.StretchFill) return;
        cost.StretchFill = mean;
        // The two lists grow together, so this is the frame count of the first sample in the mean.
        cost.StretchStart = *(frameCounts.end() - StretchSamples);
    }

    LevelCost cost;
    bool hasSetOff = false;
    std::vector<double> times;
    std::vector<float> fills;
    std::vector<int> frameCounts;
};

} // namespace

LevelCost SurveyLevel(int level, int copies) {
    return Apart([=] {
        Drive::Driver driver({});
        if (copies > 1) Lengthen(level, copies);
        Surveyor surveyor(level);
        driver.Frame = [&surveyor] { surveyor.RunLoadingFrame(); };
        driver.EnterLevel(level);
        const bool hasChase = static_cast<bool>(MapController::currentController->MediumBossC);

        // A route ends by counting the stars, of which the copies' orbs would rob her.
        const Drive::Route route = RouteOf(level);
        // From here on the level is built, and the same driver feeds the frames of play to the
        // surveyor.
        driver.Frame = [&surveyor] { surveyor.RunPlayingFrame(); };
        route.Play(driver, 0, copies > 1 ? route.Lines.size() - 1 : route.Lines.size());

        LevelCost cost = surveyor.Result();
        cost.HasChase = hasChase;
        return cost;
    });
}

const std::vector<LevelCost>& SurveyLevels() {
    struct Surveyed {
        std::vector<LevelCost> Costs;
    };
    std::vector<LevelCost>& costs = Lasting<Surveyed>().Costs;
    // The number of results says which level is next: none yet means level 1. If a level throws,
    // those before it are kept and a later call resumes there.
    while (costs.size() < AppController::MAXIMUM_AVAILABLE_LEVELS) {
        costs.push_back(SurveyLevel(static_cast<int>(costs.size()) + 1));
    }
    return costs;
}

} // namespace Sylva::Bench
