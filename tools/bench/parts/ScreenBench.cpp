/*
 * Shows one screen of the game, lets its opening pass, and then measures frames that advance the
 * clock, run the engine and prepare the draw list without presenting it. The clock is static, so
 * it outlasts each call and the frame lambda can use it without a capture.
 */
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/graphics/FrameCost.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Scenes.h"
#include "game/GameComponents.h"
#include "game/screens/FadeableGUIBase.h"
#include "support/Allocations.h"

#include <benchmark/benchmark.h>

namespace Sylva {
namespace {

/// Times the layout and batching of one screen at rest, on its own.
void DrawScreen(benchmark::State& state, const char* path) {
    static VirtualClock clock;
    RegisterGameComponents();
    Application::Start(clock, 1);
    SceneObject& screen = Screens::Create(path);
    screen.SetActive(true);
    screen.GetComponent<FadeableGUI>()->PanelTween->show();

    const auto frame = [] {
        clock.Advance(1.0 / 60);
        RunFrame();
        Graphics::Prepare();
    };
    // Sixty frames of 1/60 s give the panel's show tween one second of virtual time before the
    // timing begins.
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsDuring(frame);
    }

    // One more list is prepared after the timed loop, only to count its draw calls.
    state.counters["draw calls"] = FrameCost::Of(Graphics::Prepare()).DrawCalls;
    state.counters["allocations"] = static_cast<double>(allocations);
    Scenes::Clear();
}

BENCHMARK_CAPTURE(DrawScreen, options, "GUI/Options")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Sylva
