#include "bench/game/Figures.h"
#include "bench/game/Processes.h"
#include "bench/game/Scale.h"
#include "bench/game/Sections.h"
#include "bench/game/Survey.h"
#include "bench/game/WindowedGame.h"
#include "drive/Script.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/graphics/FrameCost.h"
#include "engine/graphics/Graphics.h"
#include "game/app/AppController.h"

namespace Sylva::Bench {
namespace {

/// Half of the planet is lit then, and half still dark.
constexpr int MenuLevel = 13;
/// Our own update and batching may cost what this machine charges for painting this share of the screen. An empty
/// frame is no measure for it: what that costs moves with the load on the machine far more than fill does.
constexpr double OwnShareOfScreen = 1.0 / 16;

/// Times are seconds a frame.
struct Pace {
    double FramesPerSecond = 0;
    /// The wall time from a frame's start until it is shown, which 99 in 100 stay below.
    double SlowFrame = 0;
    double AllThreads = 0;
    double MainThread = 0;
    double Own = 0;
    FrameCost LastFrame;
};

/// Draws and times one stretch of frames, at the window's own pace. The others run unseen.
class FrameTimer {
public:
    FrameTimer(WindowedGame& game, int firstFrame) : window(game.Display), firstFrame(firstFrame) {
        game.Player.Frame = [this] { Run(); };
    }

    Pace Result() {
        if (durations.size() < StretchFrames) throw std::runtime_error("The stretch was cut short.");
        pace.SlowFrame = Percentile(durations, 0.99);
        return pace;
    }

private:
    void Run() {
        const int index = Time::FrameCount() - firstFrame;
        if (index < -WarmUpFrames || index >= StretchFrames) return RunFrame();
        if (index == 0) Begin();

        const double start = WallTime(), threadTime = ThreadTime();
        double presenting = 0;
        RunDrawnFrame([&] { presenting = Draw(); });
        const double own = ThreadTime() - threadTime - presenting;
        const double duration = WallTime() - start;
        window.WaitForNextFrame();

        if (index < 0) return;
        durations.push_back(duration);
        pace.Own += own / StretchFrames;
        if (index < StretchFrames - 1) return;
        pace.FramesPerSecond = StretchFrames / (WallTime() - wallStart);
        pace.AllThreads = (ProcessTime() - processStart) / StretchFrames;
        pace.MainThread = (ThreadTime() - threadStart) / StretchFrames;
        pace.LastFrame = FrameCost::Of(Graphics::Prepare());
    }

    void Begin() {
        wallStart = WallTime();
        processStart = ProcessTime();
        threadStart = ThreadTime();
    }

    /// Gives the time that is not ours: a software renderer does its vertex work inside the calls to OpenGL. The
    /// frame is batched once more ahead of them, to tell the two apart.
    double Draw() {
        Graphics::Prepare();
        const double start = ThreadTime();
        window.Present();
        return ThreadTime() - start;
    }

    Window& window;
    int firstFrame;
    double wallStart = 0;
    double processStart = 0;
    double threadStart = 0;
    std::vector<double> durations;
    Pace pace;
};

Pace TimeLevel(const LevelCost& level) {
    WindowedGame game;
    game.Player.EnterLevel(level.Level);
    FrameTimer timer(game, level.StretchStart);
    RouteOf(level.Level).Play(game.Player);
    return timer.Result();
}

Pace TimeMenu() {
    WindowedGame game;
    game.Player.EnterLevel(MenuLevel);
    AppController::Instance().LoadMainMenu();
    Drive::RunScript(game.Player, "until scene == MainMenu\n until loading == false\n wait 3");
    FrameTimer timer(game, Time::FrameCount() + WarmUpFrames);
    for (int frame = 0; frame < WarmUpFrames + StretchFrames; ++frame) {
        game.Player.Step();
    }
    return timer.Result();
}

/// Milliseconds, to the hundredth that they are printed with.
double InMilliseconds(double seconds) {
    return std::round(seconds * Milliseconds * 100) / 100;
}

/// The budgets for processor time are those of this machine's renderer, which charges for fill far more than for
/// anything else: a frame may cost what an empty frame does with the most fill that a level may have on top.
void Print(const Pace& pace, const Scale& scale) {
    const double allThreads = InMilliseconds(scale.EmptyFrame + MostFill * scale.ScreenOfFill);
    const double own = InMilliseconds(OwnShareOfScreen * scale.ScreenOfFill);
    PrintFigure("frames a second", std::round(pace.FramesPerSecond), "", Budget::AtLeast(60));
    PrintFigure("99 in 100 frames are done within", pace.SlowFrame * Milliseconds, "ms", Budget::AtMost(16.7));
    PrintFigure("processor time a frame, all threads", pace.AllThreads * Milliseconds, "ms",
                Budget::AtMost(allThreads));
    PrintFigure("of that, the main thread with the OpenGL driver", pace.MainThread * Milliseconds, "ms");
    PrintFigure("of that, our own update and batching", pace.Own * Milliseconds, "ms", Budget::AtMost(own));
    PrintFigure("fill of the last frame", pace.LastFrame.Fill, "screens");
    PrintFigure("triangles of the last frame", pace.LastFrame.Triangles, "");
}

} // namespace

void MeasureFrames() {
    const LevelCost heaviest = std::ranges::max(SurveyLevels(), {}, &LevelCost::StretchFill);
    const VirtualDisplay display;
    const Scale& scale = MachineScale();
    PrintHeading(Format("The heaviest stretch of any level (level {0}), in a window", heaviest.Level));
    Print(Apart([&heaviest] { return TimeLevel(heaviest); }), scale);
    PrintHeading("The menu, in a window");
    Print(Apart(TimeMenu), scale);
}

} // namespace Sylva::Bench
