/*
 * Asks rays and points what they hit, in the plane and in space. The tests place shapes and query
 * them without running a frame, so they also check that a query sees objects as they were just
 * placed, moved, scaled or switched off. Distances are in world units whatever the length of the
 * direction.
 */
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsTest.h"

namespace Engine {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RayThatStartsInsideGroundHitsIt) {
    SceneObject& ground = Block({-5, -3}, {5, 0});
    // The start lies 0.1 below the surface, so the hit has distance 0. The ray after it starts
    // just above the ground and points away, so it misses.
    const RaycastHit2D hit = Physics2D::Raycast({0, -0.1f}, {0, 0.35f}, 0.35f);
    EXPECT_EQ(hit.Collider, ground.GetComponent<Collider2D>());
    EXPECT_EQ(hit.Distance, 0);
    EXPECT_FALSE(Physics2D::Raycast({0, 0.1f}, {0, 1}));
}

TEST_F(Queries, RayFindsTheNearestShapeOfItsLayersWhereverItWasJustMoved) {
    Block({-5, -9}, {5, -8}).Layer = 11;
    Runner({0, -3});
    SceneObject& ball = Place({9, 0}, R"("CircleCollider2D": {})");

    // Her head is at -3 + 0.5 = -2.5. A distance counted in lengths of the direction would be
    // 1.25.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, -2}).Distance, 2.5f, 1e-3f);
    EXPECT_NEAR(Physics2D::Raycast({-2, -3}, {1, 0}).Distance, 1.75f, 1e-3f);
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, -1}, Infinity, {1 << 11}).Point.y, -8, 1e-3f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, 2.4f));

    ball.GetTransform().SetPosition({0, 5, 0});
    // The circle takes the larger scale without its sign: a radius of 0.5 * 4 = 2 puts its lowest
    // point at 5 - 2 = 3.
    ball.GetTransform().SetLocalScale({-4, 1, 1});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, 1}).Distance, 3, 1e-2f);
}

TEST_F(Queries, PointQueryKnowsTheNotchOfAMirroredOutline) {
    SceneObject& shape = Place({0, 0}, R"("PolygonCollider2D": {"points": [[0, 0], [4, 0], [4, 4], [2, 1], [0, 4]]})");
    shape.GetTransform().SetLocalScale({-1, 1, 1});
    // Mirrored, the notch has its tip at (-2, 1): just below it is inside, above it is outside,
    // and the unmirrored side is empty.
    EXPECT_EQ(Physics2D::OverlapPoint({-2, 0.99f}).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapPoint({-3.8f, 3}).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapPoint({-2, 2}).empty());
    EXPECT_TRUE(Physics2D::OverlapPoint({2, 0.5f}).empty());
}

TEST_F(Queries, RayInSpacePicksTheNearestActiveBox) {
    SceneObject& near = Make(R"({"position": [0, 0, 5], "euler": [0, 45, 0], "scale": 2,
                                 "components": {"BoxCollider3D": {}}})");
    Make(R"({"position": [0, 0, 10], "components": {"BoxCollider3D": {"size": [1, 1, 4]}}})");
    const Ray ahead{{0, 0, 0}, {0, 0, 3}};

    // Turned by 45 degrees, the box of side 2 shows an edge to the ray, half a diagonal before its
    // centre: 5 - 1.414 = 3.586. That is also why the ray of length 3 misses.
    EXPECT_NEAR(Physics3D::Raycast(ahead).Distance, 5 - std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(Physics3D::Raycast(ahead, 3));
    EXPECT_FALSE(Physics3D::Raycast({{0, 1.1f, 0}, {0, 0, 1}}));
    EXPECT_FALSE(Physics3D::Raycast({{0, 0, 0}, {0, 0, -1}}));
    near.SetActive(false);
    EXPECT_NEAR(Physics3D::Raycast(ahead).Point.z, 8, 1e-4f);
}

} // namespace
} // namespace Engine
