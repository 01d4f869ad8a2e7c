/*
 * Starts the whole game with a chosen progress and checks the main menu on its planet: which gate
 * is marked, which gates are open, where darkness lies, and what taps, holds and drags do. Open
 * comes first in every test, because it writes the save and then waits for the menu scene to load;
 * the other helpers read live components of that scene. Finger positions are projected from the
 * gates through the camera at the moment of use, so they follow the planet as it turns. The
 * destructor also fails a test during which an error was logged.
 */
#include "drive/GameState.h"
#include "drive/Script.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics3D.h"
#include "engine/scene/Scenes.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/StarSystemGUI.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/CirclePulsator.h"
#include "game/tables/Images.h"
#include "game/tables/LevelInfo.h"

#include <gmock/gmock.h>

#include <ranges>

namespace Sylva {
namespace {

class MainMenu : public testing::Test {
protected:
    ~MainMenu() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    /// Level n has 1 + n % 3 stars.
    void Open(int completedLevels) {
        SylvaDataController::SetIntroSeen(true);
        SylvaDataController::SetCompletedLevels(completedLevels);
        // With the remainder rule level 1 gets 2 stars, level 2 gets 3, level 3 gets 1, and so on
        // in turn.
        for (int level = 1; level <= completedLevels; ++level) {
            SylvaDataController::SetStars(level, 1 + level % 3);
        }
        SylvaDataController::SaveData();
        RunScript(driver, "until scene == MainMenu\nuntil loading == false\nwait 1");
    }

    template <class T>
    static T& The() {
        // The at(0) throws when the scene holds no such component, so a missing one ends the test
        // with an exception instead of a read past the end.
        return *Scenes::FindComponents<T>().at(0);
    }

    static Vector3 Gate(int level) { return MainMenuController::CenterOf(*MainMenuController::GetGates()[level]); }
    static Vector2 OnScreen(int level) { return Camera::Main()->WorldToScreenPoint(Gate(level)); }
    // The play button hangs under the gate that is selected, so its parent's LevelInfo tells the
    // marked level.
    static int Marked() {
        return The<MainMenuController>().playButton->GetTransform().Parent()->GetComponent<LevelInfo>()->LevelNumber;
    }
    // A level start shows as the loading field turning true, so this has to be asked before that
    // loading ends.
    static bool HasStarted() { return std::get<bool>(Drive::ReadField("loading")); }

    /// The opacity of the darkness at the vertex under a gate.
    static int DarknessAt(int level) {
        const MeshRenderer& darkness = *The<MainMenuController>().darknessMeshFilter;
        const auto& vertices = darkness.SharedMesh()->Vertices;
        // The largest dot product picks the vertex that lies furthest in the gate's direction,
        // which is the nearest one on a sphere about the origin. Its index is then used for the
        // colours, which run parallel to the vertices.
        const auto nearest = std::ranges::max_element(
            vertices, {}, [gate = Gate(level)](Vector3 vertex) { return glm::dot(vertex, gate); });
        return darkness.Colors()[nearest - vertices.begin()].a;
    }

    // Moves the finger in equal parts, one per frame, and reaches the target exactly, since the
    // last share is frames / frames = 1. Equal ends make it a long hold on one spot.
    void Drag(Vector2 from, Vector2 to, int frames) {
        driver.Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            driver.Step();
            driver.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        // One more frame lets the game see the finger at its final place before it lifts.
        driver.Step();
        driver.Release();
        driver.Wait(0.1);
    }

    Drive::Driver driver{{}};
};

TEST_F(MainMenu, ProgressOpensGatesAndLiftsTheDarkness) {
    Open(4);
    EXPECT_EQ(Marked(), 5);
    // The selected gate is turned to the middle of the screen's width.
    EXPECT_NEAR(OnScreen(5).x, Screen::Size().x / 2, 1);
    EXPECT_TRUE(MainMenuController::GetGates()[5]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(MainMenuController::GetGates()[6]->GetSceneObject().IsActiveSelf());
    // Alpha 0 leaves the completed level uncovered, and 255 hides the locked one fully.
    EXPECT_EQ(DarknessAt(4), 0);
    EXPECT_EQ(DarknessAt(6), 255);
    EXPECT_FALSE(The<MainMenuController>().PlanetBright->IsActiveSelf());

    ASSERT_TRUE(driver.Click("ImageLock: 6"));
    EXPECT_EQ(Marked(), 5) << "a locked level cannot be selected";
}

TEST_F(MainMenu, TheLastLevelFreesThePlanet) {
    Open(26);
    // With all 26 levels done there is no level 27 to mark, so the marker stays on the last.
    EXPECT_EQ(Marked(), 26);
    EXPECT_TRUE(The<MainMenuController>().PlanetBright->IsActiveSelf());
    EXPECT_FALSE(The<MainMenuController>().Darkness->IsActiveSelf());
    // Levels 1 to 24 are eight rounds of 2 + 3 + 1 = 6 stars, which makes 48; level 25 adds 2 and
    // level 26 adds 3, so 53 of 26 * 3.
    EXPECT_EQ(The<StarSystemGUI>().StarAllText->GetText(), "53/78");

    // Each gate can be reached from its neighbour, and none on the far side is picked through the planet.
    for (int level = 25; level >= 1; --level) {
        // The point is projected anew for each level, because every selection turns the planet. An
        // ASSERT ends the walk at the first miss, as the later taps build on the earlier ones.
        driver.Tap(OnScreen(level));
        driver.Wait(0.5);
        ASSERT_EQ(Marked(), level);
    }
    // The loop has left level 1 selected, so the gate with the smallest dot product against it
    // lies on the opposite side, behind the planet.
    const auto farthest =
        std::ranges::min(std::views::iota(1, 27), {}, [](int level) { return glm::dot(Gate(level), Gate(1)); });
    driver.Tap(OnScreen(farthest));
    driver.Step();
    EXPECT_NE(Marked(), farthest);
}

TEST_F(MainMenu, OnlyAShortTapOnThePlanetPicksAGate) {
    Open(4);
    Drag(OnScreen(4), OnScreen(4), 70);
    EXPECT_EQ(Marked(), 5) << "held too long";

    driver.Tap({20, 400});
    Drag(Screen::Size() * Vector2(0.5f, 0.08f), OnScreen(4), 10);
    EXPECT_EQ(Marked(), 5) << "began on the strip";

    const Vector2 before = OnScreen(5);
    Drag(before, before + Vector2(120, 0), 20);
    // The finger goes 120 to the right and the gate has to follow by more than 80, which leaves
    // room for the curve of the planet.
    EXPECT_GT(OnScreen(5).x, before.x + 80) << "the planet follows the finger";
    EXPECT_FALSE(HasStarted());

    driver.Wait(1);
    // The finger goes down on the selected gate, where a whole tap would start the level, but the
    // options screen opens before it lifts.
    driver.Press(OnScreen(5));
    ASSERT_TRUE(driver.Click("OptionsButton"));
    driver.Wait(0.5);
    driver.Release();
    driver.Wait(0.1);
    EXPECT_FALSE(HasStarted()) << "released over a screen";
}

/// Where a second tap on the selected level lands, and what the menu logs for it.
struct SecondTap {
    bool OnMarker;
    std::string_view Logged;
};

class MainMenuStart : public MainMenu, public testing::WithParamInterface<SecondTap> {};

TEST_P(MainMenuStart, TheSelectedGateAndItsMarkerEachStartTheLevel) {
    Open(4);
    std::vector<std::string> logged;
    Log::SetSink([&logged](Log::Severity, std::string_view line) { logged.emplace_back(line); });

    const Transform& marker = The<MainMenuController>().playButton->GetTransform();
    // The gate's lower half, which the marker above it does not cover.
    const Transform& gate = *MainMenuController::GetGates()[5];
    const Vector3 target =
        GetParam().OnMarker ? MainMenuController::CenterOf(marker) : gate.TransformPoint(Vector3(0, -0.3f, -0.35f));
    const Vector2 point = Camera::Main()->WorldToScreenPoint(target);
    // Confirms what lies under the point before tapping, so a change of layout fails here and not
    // as a puzzling log line.
    const RaycastHit3D hit = Physics3D::Raycast(Camera::Main()->ScreenPointToRay(point));
    ASSERT_TRUE(hit);
    ASSERT_EQ(&hit.Collider->GetTransform(), GetParam().OnMarker ? &marker : &gate);

    driver.Tap(point);
    Log::SetSink({});
    EXPECT_TRUE(HasStarted());
    // Contains compares whole lines, so "StartLevel" is not found inside "StartLevelButton" and
    // the two ways to start stay distinct.
    EXPECT_THAT(logged, testing::Contains(GetParam().Logged));
    EXPECT_THAT(logged, testing::Not(testing::Contains(GetParam().OnMarker ? "StartLevel" : "StartLevelButton")));
}

INSTANTIATE_TEST_SUITE_P(Taps, MainMenuStart,
                         testing::Values(SecondTap{true, "StartLevelButton"}, SecondTap{false, "StartLevel"}),
                         [](const auto& info) { return info.param.OnMarker ? "OnTheMarker" : "OnTheGate"; });

TEST_F(MainMenu, StarLabelsFollowTheirGatesAndFadeWithDistance) {
    Open(9);
    EXPECT_THAT(Scenes::FindComponents<StarTextController>(), testing::IsEmpty());
    ASSERT_TRUE(driver.Click("StarsButton"));
    ASSERT_TRUE(driver.Click("ImageLock: 8"));
    driver.Wait(1);

    const auto labels = Scenes::FindComponents<StarTextController>();
    // Nine completed levels and the open tenth have a label; index 6 therefore belongs to level 7.
    ASSERT_EQ(labels.size(), 10u);
    const StarTextController& near = *labels[6];
    EXPECT_EQ(near.LevelText->GetText(), "Level 7");
    // Level 7 has 1 + 7 % 3 = 2 stars, so the second is filled and the third is not.
    EXPECT_EQ(near.Stars[1]->Picture, Images::Instance().ImageStarComplete);
    EXPECT_EQ(near.Stars[2]->Picture, Images::Instance().ImageStarIncomplete);
    EXPECT_NEAR(near.GetComponent<RectTransform>()->WorldRect().Center().x, OnScreen(7).x, 8);
    // Level 8 was just selected and its label is opaque, while that of level 1 has faded out
    // entirely.
    EXPECT_EQ(labels[7]->cg->Alpha, 1);
    EXPECT_EQ(labels[0]->cg->Alpha, 0);
}

} // namespace
} // namespace Sylva
