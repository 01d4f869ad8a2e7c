/*
 * Compiles short level texts and checks both outcomes: the objects that a valid text places, and
 * the message for a text that breaks a rule. Compiled reads the objects back from the JSON and
 * compiles as a fixture, which may be shorter and barer than a level of the game, while Refusal
 * applies the rules of the game unless told otherwise. One test goes further, builds the compiled
 * ground in a scene and measures it with rays.
 */
#include "levels/LevelCompiler.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Templates.h"
#include "game/GameComponents.h"
#include "game/level/MapData.h"
#include "support/EngineTest.h"

namespace Sylva::Levels {
namespace {

using testing::HasSubstr;

/// Eight lines that keep every rule.
const std::string Sound = R"(region meadow
ground -10 200 0
start 0
tree 40
tree 80
tree 120
end 170
orbs 10 to 45
)";

// An empty answer means that the text compiled. Only LevelError is caught, so any other exception
// still fails the test.
std::string Refusal(const std::string& text, Purpose purpose = Purpose::Game) {
    try {
        CompileLevel(text, "07.level", 7, purpose);
        return "";
    } catch (const LevelError& error) {
        return error.what();
    }
}

/// The objects of a level whose template's path contains this.
std::vector<MapObject> Compiled(const std::string& text, std::string_view path) {
    auto objects = FromJson<MapData>(CompileLevel(text, "07.level", 7, Purpose::Fixture)).Objects;
    // Erasing keeps the order of the remaining objects, which the tests rely on when they pick one
    // by index.
    std::erase_if(objects, [&](const MapObject& object) { return object.Path.find(path) == std::string::npos; });
    return objects;
}

TEST(LevelCompiler, PlacesThingsOnTheSurfaceWrittenLast) {
    // A height with a plus counts from the surface written last at that x, a bare one from the
    // origin. The slope is at 1 at x 5, so +1 gives 2; the island at 8 then makes it 9; a bare 3
    // stays 3. After the origin moves to 100, 10, the ground at -1 lies at 9, so +0.5 gives 9.5
    // and a bare 2 gives 12.
    const auto orbs = Compiled(R"(region wood
        ground 0 10 0 2   # a slope
        start 1
        orb 5 +1
        island 4 6 8
        orb 5 +1
        orb 5 3
        origin 100 10
        ground 0 10 -1
        orb 5 +0.5
        orb 5 2
        end 9)",
                               "Level/Orb");

    std::vector<Vector3> places;
    for (const MapObject& orb : orbs) {
        places.push_back(orb.Position);
    }
    EXPECT_EQ(places, (std::vector<Vector3>{{5, 2, 0}, {5, 9, 0}, {5, 3, 0}, {105, 9.5f, 0}, {105, 12, 0}}));
}

using LevelTerrainTest = EngineTest;

TEST_F(LevelTerrainTest, EveryRegionIsSolidExactlyWhereItsTextSays) {
    RegisterGameComponents();
    const std::string text = R"(
        ground 0 37 0
        ground 37 61 0 -6
        ground 61 65 -6 -5
        island 67 69 1
        island 70 85 2
        ledge 86 94 3
        metal 95 107 0 3
        start 1
        end 30
        scenery landmark1 10
        scenery landmark2 20
        dress 0 100 density=3)";
    for (const std::string region : {"meadow", "wood", "marsh", "heights", "blight", "blight dawn=20"}) {
        // Here the templates are only looked up, for each region. The shape of the ground is
        // measured further down, for the wood alone.
        for (const MapObject& piece : Compiled("region " + region + text, "Regions/")) {
            EXPECT_TRUE(Templates::Find(piece.Path)) << piece.Path;
        }
    }

    for (const MapObject& piece : Compiled("region wood" + text, "Ground/")) {
        Instantiate(Templates::Get(piece.Path), piece.Position, piece.Rotation)
            .GetTransform()
            .SetLocalScale(piece.Scale);
        EXPECT_LT(piece.Scale.x, 13) << "too long for the camera to notice";
    }
    RunFrames();

    constexpr float sky = 20;
    const auto heightAt = [](float x) {
        // Casts a ray straight down from height 20 against a mask with only bit 11 set. A hit
        // after 18 units means a surface at 2, and a miss gives minus infinity, which cannot be
        // mistaken for a height.
        const RaycastHit2D hit = Physics2D::Raycast({x, sky}, {0, -1}, Infinity, {1 << 11});
        return hit ? sky - hit.Distance : -Infinity;
    };
    // Slopes are checked between their ends: the ground from 37 to 61 falls by 6 over 24 units, so
    // it is at -0.5 at x 39 and at -5 at x 57. Several other points lie 0.05 inside the ends of a
    // piece.
    const Vector2 surface[] = {{0.05f, 0},  {18.5f, 0},  {39, -0.5f}, {57, -5},   {64, -5.25f},
                               {67.05f, 1}, {68.95f, 1}, {70.05f, 2}, {75, 2},    {84.95f, 2},
                               {86.05f, 3}, {93.95f, 3}, {97, 0.5f},  {105, 2.5f}};
    for (const Vector2& point : surface) {
        EXPECT_NEAR(heightAt(point.x), point.y, 0.02f) << "at x " << point.x;
    }
    // Most of these lie 0.05 outside an end, the counterpart of the points above; 69.5 is in the
    // gap between the two islands.
    for (const float gap : {-0.05f, 65.05f, 66.95f, 69.5f, 85.05f, 85.95f, 94.05f}) {
        EXPECT_EQ(heightAt(gap), -Infinity) << "at x " << gap;
    }
}

TEST(LevelCompiler, AnArcPeaksAtItsHeight) {
    const auto orbs = Compiled("region meadow\nground 0 20 1\nstart 1\nend 19\norb 5\narc 5 height=3 count=3", "Orb");
    ASSERT_EQ(orbs.size(), 4u);
    // Index 0 is the single orb and 1 to 3 are the arc, so 2 is its middle. It must be 3 above the
    // single orb, with its neighbours level with each other.
    EXPECT_NEAR(orbs[2].Position.y - orbs[0].Position.y, 3, 1e-4);
    EXPECT_NEAR(orbs[1].Position.y, orbs[3].Position.y, 1e-4);
}

TEST(LevelCompiler, WritesTheSettingsOfElements) {
    const struct {
        std::string Lines, Path, Component, Json;
    } cases[] = {
        {"jump-flower 20 force=12.5", "Level/JumpFlower", "JumpFlower", R"({"JumpForce":12.5})"},
        {"moving-darkness 20 path=circle offset=3", "Level/MovingDarknessCircle", "MovingEnemyController",
         R"({"Speed":1,"Offset":3,"AttachedEnemyPosition":{"x":0,"y":0,"z":0}})"},
        {"portal 20 name=a to=b reverse\nportal 30 name=b exit", "Level/PortalReversing", "ReversalPortalController",
         R"({"IsExit":false,"ShouldReverse":true,"OtherPortalName":"b"})"},
        {"boss 130 dx=-7\nboss-exit 150", "Level/BossSpawn", "MediumBossSpawnTrigger",
         R"({"BossSpawnPosition":{"x":123,"y":1,"z":0}})"},
        {"boss-jump 20 force=9", "Level/BossZone", "MediumBossBehaviourModifier",
         R"({"SelectedModifyOption":4,"FloatValue":9})"},
        {"ledge 20 23 2 nozoom", "Ground/Ledge", "Platform", R"({"doNotIncludeInDynamicCameraScaleProcess":true})"},
    };
    for (const auto& [lines, path, component, json] : cases) {
        // Both calls of at throw when nothing was found, so a missing object or setting fails the
        // test instead of being read out of bounds.
        const SerializedTemplateValue settings = Compiled(Sound + lines, path).at(0).SerializedValues.at(0);
        EXPECT_EQ(settings.TypeName, component);
        // Compared as text, so the order of the fields and the way numbers are written count too,
        // such as 1 and not 1.0.
        EXPECT_EQ(settings.JsonValue, json);
    }
}

TEST(LevelCompiler, DressingStaysOnTheGroundAndClearOfHazards) {
    const std::string text =
        "region blight\nground 0 40 0\nground 45 90 2\nstart 1\nend 88\nwide-darkness 20\ndress 0 90 density=3";
    const auto plants = Compiled(text, "Plant");
    // Without this, the loop below would pass on an empty list.
    EXPECT_GT(plants.size(), 20u);
    for (const MapObject& plant : plants) {
        const float x = plant.Position.x;
        // Leaves out 18.5 to 21.5, around the darkness at 20, and 40 to 45, where there is no
        // ground.
        EXPECT_TRUE(x < 18.5f || (x > 21.5f && x < 40) || x > 45) << x;
        EXPECT_EQ(plant.Position.y, x < 40 ? 0 : 2);
    }
}

TEST(LevelCompiler, NamesTheLineAndTheRuleThatALevelBreaks) {
    // Sound has to pass by itself, or the refusals below could come from its own lines.
    EXPECT_EQ(Refusal(Sound), "");
    const struct {
        std::string Lines;
        int Line;
        std::string Rule;
    } cases[] = {
        {"dragon 5", 9, "'dragon' is not a word"},
        {"orb five", 9, "'five' will not do for an x"},
        {"orb nan", 9, "'nan' will not do"},
        {"jump-flower 20 froce=3", 9, "'jump-flower' does not take 'froce=3'"},
        {"destroyable 20 hits=4", 9, "hits must be one of"},
        {"orb 300", 9, "no earlier line has ground"},
        {"ground 200 204 0 3", 9, "a slope may be"},
        {"ground 190 210 1", 9, "ground does not overlap"},
        {"start 5", 9, "a level has one start"},
        {"tree 100", 9, "trees of light are listed"},
        {"orb 50 -1", 9, "nothing that she must reach"},
        {"orbs 50 to 100", 7, "a level has 30 to 60 orbs, not 87"},
        {"darkness 10", 9, "the four seconds after the start"},
        {"darkness 84", 9, "the two seconds after a tree"},
        {"ground 202 220 0\ntree 197", 10, "the two seconds after a tree"},
        {"darkness 60\ndarkness 61", 10, "lethal areas do not overlap (see line 9)"},
        {"box 60\nalert 61", 10, "pick-ups, boxes and tap alerts"},
        {"teleport-flower 60\nteleport-flower 63", 10, "teleport areas"},
        {"portal 60 name=a to=b", 9, "a portal leads to another"},
        {"portal 60 name=a exit\nportal 70 name=a exit", 10, "portals have unique names"},
        {"portal 60 +0.1 name=a exit", 9, "portals are clear of solids"},
        {"boss 70\nboss-exit 100", 5, "there is no checkpoint during a chase"},
        {"ground 203 220 0\nboss 180\nboss-exit 210", 10, "every gap on the boss's way"},
    };
    for (const auto& [lines, line, rule] : cases) {
        // Ties the rule to its file and line, but lets the message go on after the words given
        // here.
        EXPECT_THAT(Refusal(Sound + lines), HasSubstr(Format("07.level:{0}: {1}", line, rule)));
    }
    // The gap from 200 to 203 is the one refused in the last case; the boss-jump just before it,
    // at 199, is what makes the chase acceptable.
    EXPECT_EQ(Refusal(Sound + "ground 203 220 0\nboss 180\nboss-jump 199\nboss-exit 210"), "");
}

TEST(LevelCompiler, AFixtureMayBeShortAndBare) {
    const std::string text = "region heights\nground 0 9 0\nstart 1\ndarkness 4\nend 8";
    EXPECT_EQ(Refusal(text, Purpose::Fixture), "");
    // The very text that passes as a fixture is refused for the game because of its length.
    EXPECT_THAT(Refusal(text), HasSubstr("units of length"));
    // Some rules hold for a fixture as well, so an empty text is not a level.
    EXPECT_THAT(Refusal("", Purpose::Fixture), HasSubstr("a level has one start"));
}

} // namespace
} // namespace Sylva::Levels
