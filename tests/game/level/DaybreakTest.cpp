/*
 * Moves a camera to three places around a Daybreak that stands at x 100 with a distance of 20, and
 * reads the opacity of two night layers followed by two day layers.
 */
#include "game/level/Daybreak.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "game/GameComponents.h"
#include "support/EngineTest.h"

namespace Sylva {
namespace {

using DaybreakTest = EngineTest;

TEST_F(DaybreakTest, TurnsOneLayerAtATimeAndTurnsBackAfterARespawn) {
    RegisterGameComponents();
    Transform& camera = Make(R"({"components": {"Camera": {}}})").GetTransform();
    const std::string layers = R"([{"components": {"Parallax": {}}}, {"components": {"Parallax": {}}}])";
    const Daybreak& daybreak = *Make(R"({"position": [100, 0],
        "components": {"Daybreak": {"Night": "Night", "Day": "Day", "Distance": 20}},
        "children": [{"name": "Night", "children": )" +
                                     layers + R"(}, {"name": "Day", "children": )" + layers + "}]}")
                                    .GetComponent<Daybreak>();

    const auto opacitiesAt = [&](float x) {
        camera.SetPosition({x, 0, -9});
        RunFrames();
        std::vector<float> opacities;
        for (const Ref<SceneObject>& backdrop : {daybreak.Night, daybreak.Day}) {
            for (const auto& layer : backdrop->Children()) {
                // A layer that is switched off counts as 0, whatever opacity its tint still holds.
                opacities.push_back(layer->IsActiveSelf() ? layer->GetComponent<Renderer>()->Tint.a : 0);
            }
        }
        return opacities;
    };
    // Two day layers share the 20 units, 10 each. At 105 the first is therefore half visible, the
    // second has not begun, and the night behind them is still whole.
    EXPECT_THAT(opacitiesAt(105), testing::ElementsAre(1, 1, 0.5f, 0));
    EXPECT_THAT(opacitiesAt(130), testing::ElementsAre(0, 0, 1, 1));
    // Back before the start, no trace of the visit to 130 may remain.
    EXPECT_THAT(opacitiesAt(60), testing::ElementsAre(1, 1, 0, 0));
}

} // namespace
} // namespace Sylva
