/*
 * Lays out and draws small canvases and checks rectangles, line breaks, pixels and control states.
 * Show sets the screen size, builds a canvas around the given children and runs a frame, so a test
 * starts with a finished layout. Layout tests then compare whole pixels, drawing tests read a
 * screenshot, and the others ask components or count triangles and allocations. Rectangles are
 * measured from the bottom of the screen, but rows of a screenshot from the top.
 */
#include "support/EngineTest.h"

#include "engine/graphics/FrameCost.h"
#include "engine/graphics/Graphics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

class Canvases : public EngineTest {
protected:
    /// A canvas of 200 by 100 units at two pixels a unit.
    void Show(const std::string& children) {
        Screen::SetSize(400, 200);
        root = Make(R"({"components": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [200, 100]}},
                        "children": [)" +
                    children + "]}");
        // Anchors, groups and fitters need this frame before their rectangles can be read.
        RunFrames();
    }

    template <class T = RectTransform>
    T& At(std::string_view path) {
        return *Ref<T>(Ref<Transform>(root->GetTransform().Find(path))->GetComponent<T>());
    }

    /// Left, bottom, width and height in whole pixels.
    std::array<int, 4> Pixels(std::string_view path) {
        const Rect area = At(path).WorldRect();
        return {RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height)};
    }

    Ref<SceneObject> root;
};

using testing::ElementsAre;

TEST_F(Canvases, RectanglesFollowTheirAnchorsWhenTheScreenOrTheParentChanges) {
    Show(
        R"({"name": "Bar", "components": {"RectTransform": {"anchor": [0.5, 1], "stretch": [1, 0], "pivot": [0.5, 1], "size": [-20, 30]}},
             "children": [{"name": "Pin", "position": [-10, 0], "components": {"RectTransform": {"anchor": [1, 0.5], "size": [10, 10]}}}]})");
    // Stretched to the parent's width less 20, the bar is 200 - 20 = 180 units or 360 pixels wide,
    // and its top sits on the screen's edge: 200 - 60 = 140.
    EXPECT_THAT(Pixels("Bar"), ElementsAre(20, 140, 360, 60));
    EXPECT_THAT(Pixels("Bar/Pin"), ElementsAre(350, 160, 20, 20));

    Screen::SetSize(300, 100);
    RunFrames();
    // The height now limits the scale to 100 / 100 = 1, although the width would allow 1.5. The
    // canvas is 300 units wide, the bar ends at 290, and the pin's centre lies 10 before that.
    EXPECT_THAT(Pixels("Bar/Pin"), ElementsAre(275, 80, 10, 10));

    RectTransform& pin = At("Bar/Pin");
    pin.GetTransform().SetLocalPosition(pin.GetTransform().LocalPosition() - Vector3(5, 0, 0));
    // Moving the transform by hand must be taken over into the anchored position, or the next
    // layout would undo the move.
    EXPECT_EQ(pin.AnchoredPosition(), Vector2(-15, 0));
    EXPECT_EQ(Instantiate(pin, pin.GetTransform().Parent()).WorldRect(), pin.WorldRect());

    // With false the pin keeps its anchored values instead of its place in the world: its centre
    // is now 15 left of the canvas's right edge, at (285, 50).
    pin.GetTransform().SetParent(&root->GetTransform(), false);
    EXPECT_THAT(Pixels("Pin"), ElementsAre(280, 45, 10, 10));
}

TEST_F(Canvases, GroupsLineUpActiveChildrenAndFittersWrapThem) {
    const std::string box = R"("components": {"RectTransform": {"size": [20, 10]}})";
    Show(R"({"name": "Row", "components": {"RectTransform": {"size": [0, 30]}, "ContentSizeFitter": {"width": true},
                 "HorizontalLayoutGroup": {"padding": [5, 0, 15, 0], "spacing": 10, "align": "Top"}},
             "children": [{"name": "A", )" +
         box + R"(}, {"active": false, )" + box + R"(},
                          {"name": "B", "components": {"LayoutElement": {"preferredSize": [30, 20]}}}]},
            {"name": "Grid", "components": {"RectTransform": {"stretch": [1, 1]},
                 "GridLayoutGroup": {"cellSize": [40, 20], "columns": 2, "spacing": 10}},
             "children": [{}, {}, {"name": "Third"}]})");
    // The width is 5 + 20 + 10 + 30 + 15 = 80 units or 160 pixels, centred on 200. The inactive
    // child adds neither its width nor a gap.
    EXPECT_THAT(Pixels("Row"), ElementsAre(120, 70, 160, 60));
    EXPECT_THAT(Pixels("Row/A"), ElementsAre(130, 110, 40, 20));
    EXPECT_THAT(Pixels("Row/B"), ElementsAre(190, 90, 60, 40));
    // Two columns with a gap take 90 units, so the grid is centred from 110 to 290 pixels. The
    // third child opens the second row at the left.
    EXPECT_THAT(Pixels("Grid/Third"), ElementsAre(110, 50, 80, 40));
}

TEST_F(Canvases, TextBreaksAtSpacesAndSplitsOnlyAWordThatCannotFit) {
    const auto loaded = Font::Load(Font::DefaultPath);
    ASSERT_TRUE(loaded);
    const Font& font = *loaded;
    // The width to wrap at is that of a sample text, so the expected breaks do not depend on the
    // measures of the font. Each line is closed with a bar, which makes empty lines visible.
    const auto lines = [&font](std::string_view text, std::string_view widest) {
        TextLayout layout;
        layout.SetText(font, widest);
        const float width = layout.NaturalWidth();
        layout.SetText(font, text);
        layout.Wrap(width);
        std::string broken;
        for (const TextLayout::Line& line : layout.Lines()) {
            broken.append(text, line.First, line.End - line.First) += '|';
        }
        return broken;
    };
    // The two spaces at the break belong to neither line.
    EXPECT_EQ(lines("one two  three", "one two"), "one two|three|");
    EXPECT_EQ(lines("one\n\ntwo", "one two"), "one||two|");
    // The long word first moves to a line of its own and is split only there, into 3 + 3 + 1
    // letters.
    EXPECT_EQ(lines("o ooooooo", "ooo"), "o|ooo|ooo|o|");
    EXPECT_EQ(lines("ab", ""), "a|b|");
    EXPECT_LT(font.Kerning(font.GlyphOf('T'), font.GlyphOf('a')), -0.02f);
}

TEST_F(Canvases, TextShrinksUntilItFitsAndRecoversWithAShorterText) {
    Show(R"({"name": "T", "components": {"RectTransform": {"size": [80, 40]},
             "Text": {"text": "Unpronounceable", "size": 30, "minSize": 5}}})");
    Text& text = At<Text>("T");
    // Works because the preferred width is measured at the full size of 30, not at the size that
    // was fitted. The fitted size is the largest whole one whose width stays within 80.
    const float widthPerSize = text.PreferredWidth() / 30;
    EXPECT_EQ(text.FittedFontSize(), std::floor(80 / widthPerSize));

    text.SetText("Go");
    // The fitting starts from the full size again and not from the last fitted size.
    EXPECT_EQ(text.FittedFontSize(), 30);
}

TEST_F(Canvases, DrawsInOrderThroughMasksGroupsAndFills) {
    Show(R"({"components": {"RectTransform": {"stretch": [1, 1]}, "Image": {"color": "#0000ff"}}},
            {"position": [-50, 0], "components": {"RectTransform": {"size": [20, 20]}, "RectMask": {}, "CanvasGroup": {"alpha": 0.5}},
             "children": [{"components": {"RectTransform": {"size": [80, 80]}, "Image": {"color": "#ff0000"}}}]},
            {"position": [50, 30], "components": {"RectTransform": {"size": [40, 10]}, "Image": {"fill": [0.25, 1]}}},
            {"components": {"Text": {"text": "I", "size": 60, "color": "#00ff00"}}})");
    const Screenshot picture = Graphics::Capture();
    // Half transparent red over blue. The mask covers 80 to 120 pixels across, while the red child
    // would reach from 20 to 180.
    EXPECT_NEAR(picture.At(100, 100).r, 128, 2);
    EXPECT_EQ(picture.At(125, 100), (Color32{0, 0, 255, 255})) << "outside the mask";
    // The bar spans 260 to 340 pixels and is filled to a quarter, so it ends at 280. Its centre is
    // 160 above the bottom, which is row 200 - 160 = 40.
    EXPECT_EQ(picture.At(275, 40).r, 255);
    EXPECT_EQ(picture.At(285, 40).r, 0) << "past the fill";
    EXPECT_EQ(picture.At(200, 100), (Color32{0, 255, 0, 255})) << "the capital is centred";
}

TEST_F(Canvases, GroupsTakeControlsOutOfReachOnlyWhileTheyAreSwitchedOn) {
    const std::string closed = R"("interactable": false, "blocksRaycasts": false)";
    // Each case is a control under a parent: the groups of the parent, then the control's own.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("CanvasGroup": {)" + closed + "}", ""},
        {R"("CanvasGroup": {"enabled": false, )" + closed + "}", ""},
        {R"("CanvasGroup": {)" + closed + "}", R"("CanvasGroup": {"ignoreParentGroups": true},)"},
        {R"("CanvasGroup": {)" + closed + "}", R"("CanvasGroup": {"enabled": false, "ignoreParentGroups": true},)"},
        {"", R"("CanvasGroup": {}, "CanvasGroup#2": {)" + closed + "},"},
        {"", R"("CanvasGroup": {}, "CanvasGroup#2": {"enabled": false, )" + closed + "},"},
    };
    // A closed group above shuts the control off unless the control's own group ignores its
    // parents. A disabled group counts for nothing, neither to close nor to ignore. Of two groups
    // on one object, a single closed one is enough.
    const std::vector inReach{false, true, true, false, false, true};

    std::string children;
    for (const auto& [above, own] : cases) {
        if (!children.empty()) children += ',';
        children += R"({"components": {)" + above + R"(}, "children": [{"components": {)" + own +
                    R"("RectTransform": {}, "Image": {}, "Button": {}}}]})";
    }
    Show(children);
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Transform& control = root->GetTransform().Child(i).Child(0);
        EXPECT_EQ(control.GetComponent<Button>()->IsInteractable(), inReach[i]) << i;
        // The controls lie on top of each other at the centre of the screen, but each image is
        // asked for itself, so the stack does not matter.
        EXPECT_EQ(control.GetComponent<Image>()->Raycast({200, 100}), inReach[i]) << i;
    }
}

TEST_F(Canvases, AGraphicMayOutliveItsCanvasWithinAFrame) {
    Show(R"({"name": "Label", "components": {"Text": {"text": "Light"}}})");
    ASSERT_GT(FrameCost::Of(Graphics::Prepare()).Triangles, 0);
    // The label leaves the canvas, which is then destroyed with no frame in between. Preparing the
    // picture must cope with a text that has lost its canvas and draw nothing for it.
    At<Text>("Label").GetTransform().SetParent(nullptr);
    DestroyImmediate(*root);
    SceneObject::FinishDestruction();
    EXPECT_EQ(FrameCost::Of(Graphics::Prepare()).Triangles, 0);
}

TEST_F(Canvases, TextSurvivesAFullGlyphPageAndASteadyFrameAllocatesNothing) {
    Show(R"({"components": {"VerticalLayoutGroup": {}, "RectTransform": {"stretch": [1, 1]}},
             "children": [{"name": "T", "components": {"Text": {"text": "Light 128"}}}]})");
    const Screenshot before = Graphics::Capture();

    const auto loaded = Font::Load(Font::DefaultPath);
    ASSERT_TRUE(loaded);
    const Font& font = *loaded;
    const auto firstPage = GlyphAtlas::Shared().Page();
    // Each size of the letter takes new room in the atlas, so stepping down through the sizes
    // fills the page until another one replaces it. The glyphs of the label on screen then have to
    // be placed anew, and the picture must come out the same.
    for (int em = GlyphAtlas::LargestEm; GlyphAtlas::Shared().Page() == firstPage; --em) {
        GlyphAtlas::Shared().Find(font, font.GlyphOf('W'), em);
    }
    RunFrames();
    EXPECT_TRUE(Graphics::Capture().Pixels == before.Pixels);

    // The frame and capture above have already refilled the atlas and the buffers, so this one has
    // nothing left to build.
    EXPECT_EQ(AllocationsDuring([this] {
                  RunFrames();
                  Graphics::Prepare();
              }),
              0u);
}

} // namespace
} // namespace Engine
