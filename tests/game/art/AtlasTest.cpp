/*
 * Checks two ways of drawing fewer pixels, by drawing each picture with and without the saving.
 * Both tests capture a frame and take its fill cost, remove the patches or solid areas from the
 * sprite data, then measure again. The pictures must match within a small tolerance while the cost
 * must have been lower with the saving in place.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameCost.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Atlases = EngineTest;

// Compares the green channel alone. Both pictures must have the same size, as the first one's
// length bounds the loop for both.
int LargestDifference(const Screenshot& first, const Screenshot& second) {
    int largest = 0;
    for (std::size_t i = 0; i < first.Pixels.size(); ++i) {
        largest = std::max(largest, std::abs(first.Pixels[i].g - second.Pixels[i].g));
    }
    return largest;
}

TEST_F(Atlases, PatchesSaveFillAndChangeNoPixel) {
    Screen::SetSize(640, 360);
    Make(R"({"position": [0, 0, -9], "components": {"Camera": {}}})");
    auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
    const Screenshot blank = Graphics::Capture();

    int checked = 0;
    const auto atlas = Resources::Load<SpriteAtlas>("meadow");
    ASSERT_TRUE(atlas);
    for (const auto& [name, baked] : atlas->Sprites) {
        if (baked.Patches.empty()) continue;
        // A copy, so that clearing the patches below leaves the atlas itself as it was. The
        // centred pivot puts each sprite in the middle of the view.
        const auto sprite = std::make_shared<Sprite>(baked);
        sprite->Pivot = {0.5f, 0.5f};
        renderer.SetSprite(sprite);
        const Screenshot patched = Graphics::Capture();
        const float patchedFill = FrameCost::Of(Graphics::Prepare()).Fill;

        sprite->Patches.clear();
        EXPECT_LE(LargestDifference(patched, Graphics::Capture()), 3) << name;
        // Guards against a sprite that draws nothing, for which the two captures would agree as
        // well.
        EXPECT_GT(LargestDifference(patched, blank), 3) << name;
        EXPECT_LT(patchedFill, FrameCost::Of(Graphics::Prepare()).Fill) << name;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(Atlases, ABackdropIsLeftOutOnlyWhereItIsHidden) {
    Screen::SetSize(640, 360);
    Transform& eye = Make(R"({"components": {"Camera": {"backgroundColor": "#00ff00"}}})").GetTransform();
    Make(R"({"template": "Regions/Wood/Backdrop", "children": [
        {"template": "Regions/Wood/Face1", "position": [-4, -2], "scale": [-1, 1]},
        {"template": "Regions/Wood/Body", "position": [0, -4], "scale": [9, 9]},
        {"template": "Regions/Wood/Island2", "position": [4, 2]}]})");
    const auto atlas = Resources::Load<SpriteAtlas>("wood");
    ASSERT_TRUE(atlas);
    // Copied before anything is changed: the baked areas are put back from here at the start of
    // each round, after the round before has emptied them.
    const auto sprites = atlas->Sprites;
    const auto setSolids = [&](bool known) {
        for (const auto& [name, baked] : sprites) {
            Resources::Load<Sprite>("wood/" + name)->Solid = known ? baked.Solid : Rect();
        }
    };

    // Upright, slanted and upside down, with the eye also shifted by 0, 0.7 and 3.6, since what
    // covers the backdrop depends on both.
    for (const float roll : {0.0f, 35.0f, 180.0f}) {
        eye.SetPosition({roll / 50, 0, -9});
        eye.SetEulerAngles({0, 0, roll});
        setSolids(true);
        const Screenshot lean = Graphics::Capture();
        const float leanFill = FrameCost::Of(Graphics::Prepare()).Fill;

        setSolids(false);
        EXPECT_LE(LargestDifference(lean, Graphics::Capture()), 3) << roll;
        EXPECT_LT(leanFill, FrameCost::Of(Graphics::Prepare()).Fill) << roll;
    }
}

} // namespace
} // namespace Engine
