/*
 * Times the launch of the real program by watching one pixel of a virtual display. The root window
 * is white, so the screen counts as blank until something else covers its middle. Each start waits
 * for a blank screen, launches the game with a new data folder, and polls until the pixel changes;
 * the median and the slowest of the starts are printed.
 */
#include "bench/game/Figures.h"
#include "bench/game/Processes.h"
#include "bench/game/Sections.h"

#include <thread>

// Last, since its macros take common words.
#include <X11/Xutil.h>

namespace Sylva::Bench {
namespace {

constexpr int Starts = 5;
/// Seconds.
constexpr double Patience = 20;

bool IsBlank(Display* display) {
    XImage* const middle = XGetImage(display, DefaultRootWindow(display), Engine::Screen::DefaultWidth / 2,
                                     Engine::Screen::DefaultHeight / 2, 1, 1, AllPlanes, ZPixmap);
    const bool isWhite = XGetPixel(middle, 0, 0) == WhitePixel(display, DefaultScreen(display));
    XDestroyImage(middle);
    return isWhite;
}

void WaitUntil(const std::function<bool()>& condition) {
    // The deadline is set once, and the condition is tested before it. Polling each millisecond
    // limits how finely a start can be timed.
    for (const double end = WallTime() + Patience; !condition();) {
        if (WallTime() > end) throw std::runtime_error("The game's window did not come or go.");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// From the program's launch until its picture is on the screen, for a new player.
double TimeFirstFrame(Display* display) {
    const Drive::ScratchFolder data;
    // The window of the previous start may still be showing, and would end the timing at once.
    WaitUntil([display] { return IsBlank(display); });
    const double start = WallTime();
    // env replaces itself with the game, so the signal from Program's destructor reaches the game
    // itself. Being declared after the folder, the game is also ended before the folder goes.
    const Program game({"env", "SYLVA_DATA_DIR=" + data.Path(), ProgramPath("sylva")});
    WaitUntil([display] { return !IsBlank(display); });
    return WallTime() - start;
}

} // namespace

void MeasureStart() {
    PrintHeading("Start");
    const VirtualDisplay server;
    // Declared after the server, so that the connection closes before the server is ended.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw std::runtime_error("The virtual display cannot be opened.");

    std::vector<double> times;
    for (int i = 0; i < Starts; ++i) {
        times.push_back(TimeFirstFrame(display.get()));
    }
    PrintFigure("first frame, median of five starts", Percentile(times, 0.5), "s", Budget::AtMost(0.4));
    PrintFigure("first frame, slowest start", Percentile(times, 1), "s");
}

} // namespace Sylva::Bench
