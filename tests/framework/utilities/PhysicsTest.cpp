/*
 * Tests the ballistic formulas mostly by feeding the result of one into another, so that a wrong
 * term in either shows up. The overlap helpers are probed exactly at the touching distance, where
 * they differ in what counts as a hit. The last two tests need the running engine: one follows a
 * real body through a jump and a blast, the other reads the layer tables and the masks kept from
 * them.
 */
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "framework/utilities/physics/LayerHelper.h"
#include "framework/utilities/physics/LayerMaskExtensions.h"
#include "framework/utilities/physics/PhysicsExtension.h"
#include "framework/utilities/physics/PlanarPhysicsExtension.h"
#include "support/EngineTest.h"

namespace Zeph {
namespace {

using namespace PhysicsExtension;
using PhysicsHelpersTest = EngineTest;

constexpr float Tolerance = 1e-4f;

TEST_F(PhysicsHelpersTest, BothLaunchAnglesHitTheTarget) {
    // The launch velocity (9, 12) has the length 15, the speed handed to the formulas below.
    const AngleResult angles = AngleToHitCoordinate(Vector3(9, 12, 0), 10, 5);
    EXPECT_LT(angles.AngleLower, angles.AngleHigher);
    for (const float angle : {angles.AngleLowerRadian, angles.AngleHigherRadian}) {
        EXPECT_NEAR(HeightAtX(15, 0, 10, angle), 5, Tolerance);
        EXPECT_NEAR(VelocityAtX(15, 10, angle), glm::length(DirectionAtX(15, 10, angle)), Tolerance);
    }
    // Speed 10 under gravity 10 reaches at most 10² / 10 = 10, so both angles meet at 45 degrees.
    // At speed 5 the reach is 2.5 and there is no answer.
    EXPECT_EQ(AngleToHitCoordinate(10, 10, 0, 10).AngleHigher, 45);
    EXPECT_EQ(AngleToHitCoordinate(5, 10, 0, 10).ToString(),
              "Has Result: False, which lower component is: 0 / 0 , higher component is: 0 / 0");
    EXPECT_NEAR(DistanceTraveledFromGround(15, AngleOfReach(15, 12)), 12, Tolerance);

    // With the target at the launch point HasResult is true although the lower angle is not a
    // number, so the flag alone does not promise a usable angle.
    const AngleResult degenerate = AngleToHitCoordinate(10, 0, 0, 10);
    EXPECT_TRUE(degenerate.HasResult && std::isnan(degenerate.AngleLower));
}

TEST_F(PhysicsHelpersTest, ASampledFlightLandsWhereTheFormulasSayAndAllocatesNothing) {
    constexpr float Gravity = 13.734f;
    const std::array times{0.0f, TimeOfFlight(15, 2, 1, Gravity)};
    std::array<Vector3, 2> points;
    std::array<Vector2, 2> velocities;
    const auto sample = [&] {
        PositionAtTimeDeltaNonAlloc(times, 15, {0, 2}, 1, -Gravity, points, 2);
        DirectionAtXNonAlloc(points, 15, 1, Gravity, velocities, 2);
    };
    // The measured run also fills points and velocities for the checks below. Inside it the second
    // call reads the points written by the first.
    EXPECT_EQ(AllocationsDuring(sample), 0u);

    const Vector2 landing(DistanceTraveled(15, 2, 1, Gravity), 0);
    EXPECT_NEAR(glm::distance(Vector2(points[1]), landing), 0, Tolerance);
    EXPECT_NEAR(glm::distance(PositionAtTimeDelta(15, {0, 2}, 1, times[1], -Gravity), landing), 0, Tolerance);
    EXPECT_NEAR(velocities[1].y, velocities[0].y - Gravity * times[1], Tolerance);
    EXPECT_THROW(PositionAtTimeDeltaNonAlloc(times, 15, {}, 1, -Gravity, points, 3), std::out_of_range);
}

TEST_F(PhysicsHelpersTest, OverlapsDifferOnTheSurface) {
    EXPECT_TRUE(Hit({}, {0, 2, 0}, 2));
    EXPECT_FALSE(InsideCircle({}, 2, {0, 2, 0}));
    EXPECT_FALSE(AABBCircleIntersection(Vector3(-1), Vector3(1), {}, 0));
    EXPECT_TRUE(AABBCircleIntersection(Vector3(-1), Vector3(1), {1.5f, 0, 0}, 1));
    for (const auto& [x, meets] : {std::pair(0.0f, true), {2, true}, {2.1f, false}}) {
        EXPECT_EQ(RectCircleIntersection({}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {x, 0, 0}, 1), meets) << x;
    }

    // A plain less-than on NaN would break the strict ordering std::sort relies on. This comparer
    // puts NaN first, so the real distances follow from index 1.
    std::vector<RaycastHit3D> hits{{.Distance = 3}, {.Distance = std::nanf("")}, {.Distance = 1}};
    std::sort(hits.begin(), hits.end(), RayHitComparer::Default);
    EXPECT_EQ(Vector2(hits[1].Distance, hits[2].Distance), Vector2(1, 3));
}

TEST_F(PhysicsHelpersTest, ABodyJumpsAsHighAsAskedAndIsBlownAway) {
    auto& body = SceneObject::Create("Body").AddComponent<PhysicsBody2D>();
    body.SetGravityScale(1.4f);
    // The speed for a height depends on the body's gravity, so the gravity scale has to be set
    // before this.
    body.SetVelocity({0, PlanarPhysicsExtension::GetForceForHeight(body, 2)});
    ASSERT_TRUE(RunUntil([&] { return body.Velocity().y <= 0; }));
    EXPECT_NEAR(body.Position().y, 2, 0.1f);

    // The body hangs near (0, 2) at the top of its jump, so a blast at (1, 2) pushes it to the
    // left.
    PhysicsBodyExtension::AddExplosionForce(body, 100, {1, 2, 0}, 2);
    RunFrames(2);
    EXPECT_LT(body.Velocity().x, 0);
}

TEST_F(PhysicsHelpersTest, LayersAreLookedUpOnce) {
    using namespace Extensions::LayerMaskExtensions;
    LayerTable::SetName(3, "Water");
    LayerTable::SetName(9, "Air");
    EXPECT_EQ(MaskToString(AddToMask({1 << 20}, {"Air", "Water"})), "Water, Air");
    EXPECT_EQ(MaskToString(RemoveFromMask(AllLayers, {"Water"})), "Air");
    EXPECT_TRUE(Contains(NamesToMask({"Unknown"}), 31));

    Physics2D::IgnoreLayerCollision(3, 9);
    // The first request stores the mask for this layer, which is why the collision is switched off
    // before it. Switching it on again does not change the stored mask, while the 3D mask follows
    // its own table and stays full.
    EXPECT_EQ(LayerHelper::Get2DLayerHitMask(3), ~(1 << 9));
    EXPECT_EQ(LayerHelper::Get3DLayerHitMask(3), -1);
    Physics2D::IgnoreLayerCollision(3, 9, false);
    EXPECT_EQ(LayerHelper::Get2DLayerHitMask(3), ~(1 << 9));
}

} // namespace
} // namespace Zeph
