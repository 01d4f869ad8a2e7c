/*
 * Draws small scenes and checks the pixels that come out. The fixture's camera looks along z from
 * -9 and shows 20 by 10 units on 200 by 100 pixels, so expected values can be worked out by hand.
 * ColorAt captures a picture and reduces one pixel to three digits, which leaves room for
 * rounding. Changes made between two calls therefore show in the second.
 */
#include "GraphicsTest.h"

#include "engine/graphics/FrameCost.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Parallax.h"
#include "engine/graphics/RendererGroup.h"

namespace Engine {
namespace {

using Drawing = GraphicsTest;

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

TEST_F(Drawing, SpritesBlendInOrderWithinOneDrawCall) {
    MakeSquares(R"({"children": [
        {"position": [2, 0], "components": {"SpriteRenderer": {"color": "#00ff00", "order": 1, "blend": "Additive"}}},
        {"position": [-2, 0], "components": {"SpriteRenderer": {"color": "#0000ff80", "order": 1}}},
        {"position": [0, 0, 1], "components": {"SpriteRenderer": {"color": "#ffffff"}}},
        {"components": {"SpriteRenderer": {"color": "#ff0000", "size": [10, 5]}}},
        {"position": [50, 0], "components": {"SpriteRenderer": {}}}]})");

    // Additive green over red keeps the red, giving yellow. Blue at half alpha over red leaves
    // about half of each.
    EXPECT_EQ(ColorAt(2, 0), "990");
    EXPECT_EQ(ColorAt(-2, 0), "505");
    EXPECT_EQ(ColorAt(0, 0), "900") << "the farther sprite is behind";
    // The red sprite is 5 units high and ends at 2.5, so nothing is drawn here.
    EXPECT_EQ(ColorAt(0, 3), "000");

    const FrameCost cost = FrameCost::Of(Graphics::Prepare());
    EXPECT_EQ(cost.DrawCalls, 1);
    // Two triangles for each of the four sprites in view; the one at x = 50 is left out.
    EXPECT_EQ(cost.Triangles, 8);
    // Three unit squares and one of 10 by 5 cover 53 of the screen's 200 square units, with
    // overlaps counted each time.
    EXPECT_NEAR(cost.Fill, 53 / 200.0, 1e-4);
}

TEST_F(Drawing, TilesRepeatBetweenTheBordersAndScrollWithTheMaterial) {
    const auto sprite = Stripes({Blue, Red, Green, Color::White()});
    // Blue and white are the borders and stay one unit wide. Red and green between them repeat
    // three times to fill the remaining 6 of 8 units.
    sprite->Border = {1, 0, 1, 0};
    auto& renderer = *Make(R"({"components": {"SpriteRenderer": {"mode": "Tiled", "size": [8, 1]}}})")
                          .GetComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.Freeze();
    const auto row = [&] {
        std::string colors;
        // Takes the middle of each unit, half a unit from the nearest edge between colours.
        for (float x = -3.5f; x < 4; ++x) {
            colors += ColorAt(x, 0) + ' ';
        }
        return colors;
    };
    EXPECT_EQ(row(), "009 900 090 900 090 900 090 999 ");

    renderer.SetMaterial(std::make_shared<Material>(Material{.MainTextureOffset = {0.5f, 0}}));
    renderer.FlipX = true;
    // The flip alone would start the inner part with green. The offset moves it by half of its
    // two-texel tile, which puts red first again, while the borders only change sides.
    EXPECT_EQ(row(), "999 900 090 900 090 900 090 009 ");
}

TEST_F(Drawing, AGroupHidesAndTintsTheSpritesBelowIt) {
    auto& group = *MakeSquares(R"({"components": {"RendererGroup": {}}, "children": [
        {"components": {"RendererGroup": {}}, "children": [{"components": {"SpriteRenderer": {}}}]}]})")
                       .GetComponent<RendererGroup>();
    // The sprite lies below a second group, so the tint has to pass through both levels.
    group.SetMaterial(std::make_shared<Material>(Material{.Tint = Blue}));
    EXPECT_EQ(ColorAt(0, 0), "009");
    EXPECT_TRUE(group.IsVisible());

    group.SetEnabled(false);
    EXPECT_EQ(ColorAt(0, 0), "000");
}

TEST_F(Drawing, ScreenPointsMatchThePictureUnderRollMirrorAndPerspective) {
    MakeSquares(R"({"position": [3, 2], "components": {"SpriteRenderer": {}}})");
    // Ten pixels a unit from the centre at (100, 50) give 100 + 30 and 50 + 20. The third value is
    // the distance from the camera at z = -9.
    EXPECT_LT(glm::distance(Eye.WorldToScreenPoint({3, 2, 0}), Vector3(130, 70, 9)), 1e-3f);

    Eye.GetTransform().SetEulerAngles({0, 0, 30});
    for (const bool orthographic : {true, false}) {
        Eye.Orthographic = orthographic;
        // Lets each round start from the camera's own projection. Otherwise the second round could
        // take up the matrix that the first has mirrored, and mirror it back.
        Eye.ResetProjectionMatrix();
        Matrix4 mirrored = Eye.ProjectionMatrix();
        mirrored[0][0] *= -1;
        Eye.SetProjectionMatrix(mirrored);

        const Vector3 point = Eye.WorldToScreenPoint({3, 2, 0});
        // Rolled by 30 degrees, the point would lie right of the centre at x = 100; the mirror
        // takes it to the left.
        EXPECT_LT(point.x, 100);
        EXPECT_EQ(ColorAt(3, 2), "999");
        EXPECT_LT(glm::distance(Eye.ScreenToWorldPoint(point), Vector3(3, 2, 0)), 1e-3f);
    }
}

TEST_F(Drawing, BackdropsLeaveNoGapInAnyView) {
    Make(R"({"components": {"Sky": {"gradient": ["#0000ff", "#0000ff"], "order": -100}}})");
    auto& layer =
        *Make(R"({"components": {"Parallax": {"maxShift": 0, "below": "#00ff00"}}})").GetComponent<Parallax>();
    layer.Picture = Stripes({Green, Green, Green});

    for (const auto& [width, size, roll] : {std::tuple(133, 5.f, 0.f), {233, 9.f, 0.f}, {233, 7.f, 50.f}}) {
        Screen::SetSize(width, 100);
        Eye.OrthographicSize = size;
        Eye.GetTransform().SetPosition({size * 1000, 40, -9});
        Eye.GetTransform().SetEulerAngles({0, 0, roll});

        const Screenshot shot = Graphics::Capture();
        int misplaced = 0;
        for (int i = 0; i < std::ssize(shot.Pixels); ++i) {
            // Pixels run row by row from the top, while screen points count upwards. At width 133,
            // pixel 500 is column 101 of row 3, so its height on the screen is 97. The result is
            // the height above the camera's centre in world units, whatever the roll.
            const float height = Eye.ScreenToWorldPoint({i % width, 100 - i / width, 9}).y - 40;
            // Green must fill everything below and blue everything above. The edge between them
            // falls in the band from 0.3 to 1, which is not judged.
            if (height < 0.3f || height > 1) misplaced += Digits(shot.Pixels[i]) != (height > 1 ? "009" : "090");
        }
        EXPECT_EQ(misplaced, 0) << width << ' ' << size << ' ' << roll;
    }
}

TEST_F(Drawing, MeshesTakeVertexColoursAndHideWhatIsBehind) {
    const auto add = [&](const char* json, Color color, std::vector<int> triangles) {
        auto& renderer = *Make(json).GetComponent<MeshRenderer>();
        renderer.SetMesh(std::make_shared<Mesh>(Mesh{{{-2, -2, 0}, {0, 2, 0}, {2, -2, 0}}, {}, {}, {}, triangles}));
        renderer.SetMaterial(std::make_shared<Material>(Material{.Blend = Blending::Opaque, .DepthTest = true}));
        renderer.SetColors(std::vector(3, color));
    };
    add(R"({"components": {"MeshRenderer": {}}})", Red, {0, 1, 2});
    add(R"({"position": [1, 0, 2], "components": {"MeshRenderer": {"order": 1}}})", Green, {0, 1, 2});
    // Nearest to the camera, but its corners run the other way round, so it shows its back and is
    // not drawn.
    add(R"({"position": [0, 0, -2], "components": {"MeshRenderer": {}}})", Blue, {2, 1, 0});

    // Green is drawn later here because of its order, yet it lies farther away, and the depth test
    // keeps red. At 1.5 red has ended, as it reaches only to x = 1 at this height.
    EXPECT_EQ(ColorAt(0.5f, 0), "900");
    EXPECT_EQ(ColorAt(1.5f, 0), "090");
}

TEST_F(Drawing, ATrailFollowsItsObjectAndRunsOut) {
    SceneObject& object = Make(R"({"components": {"TrailRenderer": {"lifetime": 0.5, "widths": [1]}}})");
    for (int frame = 0; frame <= 60; ++frame) {
        object.GetTransform().SetPosition({frame * 0.1f, 0, 0});
        RunFrames();
    }
    // The object stops at x = 6. Half a second of trail reaches back about 3 units, and the two
    // points lie on either side of its end.
    EXPECT_EQ(ColorAt(3.3f, 0), "999");
    EXPECT_EQ(ColorAt(2.7f, 0), "000");

    object.GetComponent<TrailRenderer>()->Clear();
    EXPECT_EQ(ColorAt(5, 0), "000");
}

TEST_F(Drawing, TheOverlayLiesOnTopAndIsClipped) {
    MakeSquares(R"({"components": {"SpriteRenderer": {"size": [30, 30], "color": "#ff0000", "order": 90}}})");
    // A painter is a plain function, which finds the test's own texture through this.
    static Texture* glyphs = nullptr;
    Texture coverage(1, 1, TextureFormat::Coverage);
    glyphs = &coverage;
    Overlay::AddPainter([](Overlay& overlay) {
        const std::uint8_t half = 128;
        // The texel is written while the overlay is being painted, so the quads that follow must
        // already use it in the same picture.
        glyphs->SetTexels(0, 0, 1, 1, {&half, 1});
        const SpriteQuad everywhere{{0, 0}, {200, 100}};
        overlay.SetClip(Rect{0, 0, 100, 50});
        overlay.DrawQuads(glyphs, {&everywhere, 1}, Matrix4(), Green);
    });
    // This point is pixel (90, 40) counted from the bottom left, inside the clip, where half
    // coverage mixes green into red. The next one is 60 high and so cut off.
    EXPECT_EQ(ColorAt(-1, -1), "550");
    EXPECT_EQ(ColorAt(-1, 1), "900");
}

TEST(Sprites, SlicesKeepTheirBordersAndSkipTrimmedMargins) {
    const Sprite sprite{.Size = {30, 10}, .Border = {10, 0, 10, 0}, .Trimmed = {{5, 0}, {30, 10}, {0, 1}, {1, 0}}};
    const auto edges = [&](float width) {
        std::vector<SpriteQuad> quads;
        sprite.Fill(quads, SpriteMode::Sliced, {0, 0}, {width, 10}, 2);
        std::set<float> all;
        for (const SpriteQuad& quad : quads) {
            all.insert({quad.Min.x, quad.Max.x});
        }
        return all;
    };
    // At scale 2 each border takes 20, and the trimmed margin of 5 moves the first edge to 10.
    EXPECT_THAT(edges(100), testing::ElementsAre(10, 20, 80, 100));
    // Two borders of 20 do not fit into 20, so they shrink to 10 each. The margin shrinks with
    // them to 5, and no middle is left.
    EXPECT_THAT(edges(20), testing::ElementsAre(5, 10, 20));
}

} // namespace
} // namespace Engine
