/*
 * Measures how the cost of a frame depends on the number of sprites in view, on their being
 * frozen, and on how far the field reaches beyond the view. Each case builds its grid column by
 * column in front of a fixed camera, runs frames up to the prepared draw list, and clears the
 * scenes again.
 */
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameCost.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/Allocations.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr int Rows = 50;
constexpr float Spacing = 0.17f;

/// Times the culling, sorting and batching of a field of sprites that starts at the left edge of the view.
void DrawField(benchmark::State& state, int columns, float columnSpacing, bool isStatic = false) {
    static VirtualClock clock;
    Application::Start(clock, 1);
    SceneObject::Create("Camera").AddComponent<Camera>().GetTransform().SetPosition({8.5f, 4.2f, -9});
    const auto sprite = Sprite::Create(std::make_shared<Texture>(16, 16));
    for (int i = 0; i < columns * Rows; ++i) {
        auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        // As a column has an even number of rows, the blending depends on the row alone: even rows
        // are alpha, odd ones additive.
        renderer.Blend = i % 2 ? Blending::Additive : Blending::Alpha;
        // Sprite 123 lands in column 2, row 23; with both spacings at 0.17 that is x = 0.34, y =
        // 3.91.
        renderer.GetTransform().SetPosition({i / Rows * columnSpacing, i % Rows * Spacing, 0});
        // Freezing comes last, once the sprite, blending and position are set.
        if (isStatic) renderer.Freeze();
    }

    const auto frame = [] {
        clock.Advance(1.0 / 60);
        RunFrame();
        Graphics::Prepare();
    };
    frame();
    frame();
    std::size_t allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsDuring(frame);
    }

    const FrameCost cost = FrameCost::Of(Graphics::Prepare());
    // A sprite is drawn as two triangles.
    state.counters["sprites drawn"] = cost.Triangles / 2;
    state.counters["draw calls"] = cost.DrawCalls;
    state.counters["allocations"] = static_cast<double>(allocations);
    Scenes::Clear();
}

BENCHMARK_CAPTURE(DrawField, 5000 sprites in view, 100, Spacing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawField, 5000 static sprites in view, 100, Spacing, true)->Unit(benchmark::kMicrosecond);
// Wider columns stretch 100 of them over 200 units. The next case has ten times as many sprites
// from the same left edge, so the two compare what the sprites further along cost.
BENCHMARK_CAPTURE(DrawField, 200 units long, 100, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawField, 2000 units long, 1000, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
