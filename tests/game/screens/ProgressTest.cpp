/*
 * Checks the bar that shows how far the heroine has come, with its icon and the markers for trees
 * and box. Places on the bar are anchors from 0 to 1, the share of the way from start to end, so
 * the tests divide x by the level's length of 200. One test sets her position by hand and notifies
 * the displays; the other plays the level and looks at the markers as she passes.
 */
#include "../heroine/HeroineTest.h"
#include "game/events/EventQueue.h"
#include "game/screens/IngameGUIController.h"

namespace Sylva {
namespace {

/// The bar of a level from x 0 to x 200, with two trees of light and a box.
class Progress : public HeroineTest {
protected:
    Progress() { Load("ground -10 210 0\nstart 0\ntree 10\ntree 20\nbox 30 free\nend 200"); }
    ~Progress() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    static const Transform& Platform() { return IngameGUIController::currentGUI->ProgressPlatform->GetTransform(); }

    static RectTransform& Part(std::string_view name) {
        return RectTransform::Of(Platform().Find(name)->GetSceneObject());
    }

    /// The trees' and then the box's, each with its share of the way.
    static std::vector<const RectTransform*> Markers() {
        std::vector<const RectTransform*> markers;
        for (int index = 0; index < Platform().ChildCount(); ++index) {
            SceneObject& child = Platform().Child(index).GetSceneObject();
            // Only the children with this name are markers; the bar, its icon and the rest are
            // passed over.
            if (child.Name == "ProgressItem") markers.push_back(&RectTransform::Of(child));
        }
        // Sorting by place makes the indices follow the level, whatever the order of the children.
        std::ranges::sort(markers, {}, [](const RectTransform* marker) { return marker->AnchorMin().x; });
        return markers;
    }

    /// Puts her there while the level waits, and tells the displays.
    static void PlaceHeroineAt(float x) {
        Heroine().SetPlayerPosition({x, 0, 0});
        EventQueue::NotifyOnPositionChanged(Heroine().Position());
    }
};

TEST_F(Progress, TheIconAndTheBarShowTheShareOfTheWayAndStopAtItsEnds) {
    const RectTransform& icon = Part("ProgressSylva");
    const Transform& bar = Part("ProgressBar").GetTransform();
    // The values outside the level stop at 0 and 1, and the last one lies inside again, so the bar
    // must also come back from its end.
    for (const auto& [x, share] : {std::pair{50.0f, 0.25f}, {-10.0f, 0.0f}, {250.0f, 1.0f}, {150.0f, 0.75f}}) {
        PlaceHeroineAt(x);
        EXPECT_FLOAT_EQ(icon.AnchorMin().x, share) << x;
        // Equal anchors pin the icon to a point instead of stretching it.
        EXPECT_EQ(icon.AnchorMin(), icon.AnchorMax()) << x;
        EXPECT_FLOAT_EQ(icon.AnchorMin().y, 0.5f) << x;
        EXPECT_FLOAT_EQ(bar.LocalScale().x, share) << x;
        EXPECT_EQ(bar.LocalScale().y, 1) << x;
    }
    EXPECT_EQ(bar.SiblingIndex(), 1) << "over its background, under the rest";
}

TEST_F(Progress, TheLatestTreeIsMarkedLargerAndATakenBoxLeavesTheBar) {
    // Collected once before the start, so the pointers still reach the box's marker after it is
    // switched off.
    const std::vector<const RectTransform*> markers = Markers();
    ASSERT_EQ(markers.size(), 3u);
    for (const auto& [marker, x] : {std::pair{markers[0], 10.0f}, {markers[1], 20.0f}, {markers[2], 30.0f}}) {
        // The tolerance is one unit of the level's 200.
        EXPECT_NEAR(marker->AnchorMin().x, x / 200, 0.005f);
        EXPECT_FLOAT_EQ(marker->AnchorMin().y, 0.5f);
    }
    const auto scaleOf = [](const RectTransform* marker) { return marker->GetTransform().LocalScale().x; };

    // At 15 she has passed the tree at 10 but not the one at 20, and at 25 both trees but not the
    // box at 30.
    Play("click Start\nuntil x > 15 10");
    EXPECT_EQ(scaleOf(markers[0]), 1.35f);
    EXPECT_EQ(scaleOf(markers[1]), 1);
    Play("until x > 25 5");
    EXPECT_EQ(scaleOf(markers[0]), 1);
    EXPECT_EQ(scaleOf(markers[1]), 1.35f);

    EXPECT_TRUE(markers[2]->GetSceneObject().IsActiveSelf());
    // The reward screen is the sign that the box has been taken. Only the box's marker goes then;
    // those of the trees stay.
    Play("until screens has RewardGUIController 5");
    EXPECT_FALSE(markers[2]->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(markers[1]->GetSceneObject().IsActiveSelf());
}

} // namespace
} // namespace Sylva
