#include "bench/game/Scale.h"

#include "bench/game/Figures.h"
#include "bench/game/Processes.h"
#include "bench/game/Sections.h"
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/base/Lasting.h"
#include "engine/graphics/Overlay.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace Sylva::Bench {
namespace {

constexpr int TimedFrames = 180;
/// Screens of fill in each frame of the second stretch.
constexpr int Layers = 3;
/// About as many texels as a level's sky has, so that the picture is stretched a little, as the sky is.
constexpr int PictureWidth = 1024;
constexpr int PictureHeight = 576;

/// What the painter draws: this picture over the whole screen, so many times.
const Texture* layerPicture = nullptr;
int layerCount = 0;

void PaintLayers(Overlay& overlay) {
    const Vector2 size = Screen::Size();
    const Color32 half{255, 255, 255, 128};
    const OverlayVertex corners[] = {
        {{0, 0}, {0, 1}, half}, {{size.x, 0}, {1, 1}, half},      {{size.x, size.y}, {1, 0}, half},
        {{0, 0}, {0, 1}, half}, {{size.x, size.y}, {1, 0}, half}, {{0, size.y}, {0, 0}, half},
    };
    for (int layer = 0; layer < layerCount; ++layer) {
        overlay.DrawTriangles(layerPicture, corners);
    }
}

double TimeFrames(Window& window) {
    const auto frame = [&window] {
        RunDrawnFrame([&window] { window.Present(); });
        window.WaitForNextFrame();
    };
    for (int i = 0; i < WarmUpFrames; ++i) {
        frame();
    }
    const double start = ProcessTime();
    for (int i = 0; i < TimedFrames; ++i) {
        frame();
    }
    return (ProcessTime() - start) / TimedFrames;
}

/// A window of the engine's with nothing in it, and then with layers of a soft, half transparent picture.
Scale MeasureWindow() {
    static VirtualClock clock;
    Application::Start(clock, 1);
    Window window("Sylva");
    Overlay::AddPainter(PaintLayers);

    Scale scale;
    scale.EmptyFrame = TimeFrames(window);
    scale.Memory = ReadStatus("VmRSS:");

    Texture picture(PictureWidth, PictureHeight);
    std::vector<Color> colors;
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            const float across = static_cast<float>(x) / PictureWidth, down = static_cast<float>(y) / PictureHeight;
            colors.push_back({across, down, 0.6f, 0.5f + 0.25f * (across + down)});
        }
    }
    picture.SetPixels(colors);
    layerPicture = &picture;
    layerCount = Layers;
    scale.ScreenOfFill = (TimeFrames(window) - scale.EmptyFrame) / Layers;
    return scale;
}

} // namespace

const Scale& MachineScale() {
    struct Measured {
        std::optional<Scale> OfThisMachine;
    };
    std::optional<Scale>& measured = Lasting<Measured>().OfThisMachine;
    if (measured) return *measured;

    PrintHeading("This machine, for scale: an empty window of the engine's");
    const Scale& scale = measured.emplace(Apart(MeasureWindow));
    PrintFigure("processor time an empty frame, all threads", scale.EmptyFrame * Milliseconds, "ms");
    PrintFigure("of a screen of blended, textured fill on top", scale.ScreenOfFill * Milliseconds, "ms");
    PrintFigure("resident memory", scale.Memory, "MB");
    return scale;
}

void MeasureScale() {
    const VirtualDisplay display;
    MachineScale();
}

} // namespace Sylva::Bench
