/*
 * Checks which contact messages a body and its partner hear, and in what order. A listener
 * component writes enters and exits into a list of words, which the tests compare after running
 * frames. The fixture puts a kinematic body with such a listener at the origin, so it stays there
 * until a test moves it or turns kinematic off.
 */
#include "engine/physics/PhysicsTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ear final : public Component, public ITriggerListener, public ICollisionListener {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        Heard.push_back("enter");
        if (OnEnter) OnEnter(other);
    }
    void OnTriggerExit2D(Collider2D&) override { Heard.push_back("exit"); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Heard.push_back("hit");
        Normal = collision.Normal;
    }
    void OnCollisionStay2D(const Collision2D&) override { ++Stays; }
    void OnCollisionExit2D(const Collision2D&) override { Heard.push_back("part"); }

    std::vector<std::string> Heard;
    std::function<void(Collider2D&)> OnEnter;
    Vector2 Normal;
    int Stays = 0;
};

class Contacts : public PhysicsTest {
protected:
    Contacts() { visitor.SetKinematic(true); }

    static SceneObject& Zone(Vector2 position) { return Place(position, R"("BoxCollider2D": {"isTrigger": true})"); }

    // Members are initialized in this order, and the ear is added to the visitor's object, so the
    // visitor must stay first.
    PhysicsBody2D& visitor = Runner({0, 0});
    Ear& ear = visitor.GetSceneObject().AddComponent<Ear>();
};

TEST_F(Contacts, BothSidesHearAKinematicBodyCrossATriggerThatItsLayerMeets) {
    const Ear& zoneEar = Zone({2, 0}).AddComponent<Ear>();
    // The run covers 2 * 3.5 = 7 units and so crosses this zone too, but its layer ignores layer
    // 0, hence a single enter and exit.
    Zone({4, 0}).Layer = 20;
    Physics2D::IgnoreLayerCollision(20, 0);

    Run(visitor, 2);
    EXPECT_THAT(ear.Heard, ElementsAre("enter", "exit"));
    EXPECT_THAT(zoneEar.Heard, ElementsAre("enter", "exit"));
}

TEST_F(Contacts, ExitComesWhenATriggerIsDisabledMovedShrunkOrDestroyed) {
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& zone) { zone.GetComponent<Collider2D>()->SetEnabled(false); },
        [](SceneObject& zone) { zone.SetActive(false); },
        [](SceneObject& zone) {
            zone.GetTransform().SetPosition({50, 0, 0});
        },
        [](SceneObject& zone) {
            zone.GetTransform().SetLocalScale({0.1f, 0.1f, 1});
        },
        [](SceneObject& zone) { Destroy(zone); },
    };
    for (const auto& leave : ways) {
        ear.Heard.clear();
        // The box spans 0.1 to 1.1 and the capsule reaches 0.25, so they overlap. Shrunk to a
        // tenth, the box begins at 0.55 and is clear.
        SceneObject& zone = Zone({0.6f, 0});
        RunFrames(2);
        leave(zone);
        RunFrames(2);
        EXPECT_THAT(ear.Heard, ElementsAre("enter", "exit"));
    }
}

TEST_F(Contacts, ObjectRemovedByAnEarlierListenerHearsNothing) {
    SceneObject& first = Zone({0.1f, 0});
    SceneObject& second = Zone({-0.1f, 0});
    const Ear& firstEar = first.AddComponent<Ear>();
    // Both zones overlap the visitor from the start. The first enter removes both, so the messages
    // still due to the other zone and to the first zone's own ear must be dropped.
    ear.OnEnter = [&](Collider2D&) {
        first.SetActive(false);
        DestroyImmediate(second);
    };
    RunFrames(2);
    EXPECT_THAT(ear.Heard, ElementsAre("enter", "exit"));
    EXPECT_THAT(firstEar.Heard, IsEmpty());
}

TEST_F(Contacts, BodyHearsTheTriggerOfItsChild) {
    SceneObject& feeler = Zone({3, 0});
    feeler.GetTransform().SetParent(&visitor.GetTransform());
    const Ear& feelerEar = feeler.AddComponent<Ear>();
    Block({6, -1}, {7, 1});
    // The child moves with the body and ends at 6 to 7, inside the block, while the body itself
    // gets only to 3.5 and touches nothing.
    Run(visitor, 1);
    EXPECT_THAT(feelerEar.Heard, ElementsAre("enter"));
    EXPECT_THAT(ear.Heard, ElementsAre("enter"));
}

TEST_F(Contacts, LandingIsToldWithItsNormalAndPassingUpwardsIsNot) {
    const Ear& floorEar = OneWay({-1, 1}, {1, 1.2f}).AddComponent<Ear>();
    visitor.SetKinematic(false);
    visitor.SetVelocity({0, 7});
    // The jump peaks near 49 / (2 * 9.81) = 2.5 after 0.7 s, so the feet have already passed the
    // platform's top at 1.2.
    RunSeconds(0.7);
    EXPECT_THAT(ear.Heard, IsEmpty());

    RunSeconds(1);
    visitor.SetVelocity({0, 7});
    RunSeconds(0.2);
    EXPECT_THAT(ear.Heard, ElementsAre("hit", "part"));
    EXPECT_GT(ear.Stays, 10);
    EXPECT_NEAR(ear.Normal.y, 1, 1e-4f);
    EXPECT_NEAR(floorEar.Normal.y, -1, 1e-4f);
}

TEST_F(Contacts, BodyMovedByItsTransformHearsSolidsAndIsNotStopped) {
    Block({2, -1}, {3, 1});
    for (float x = 0; x < 5; x += 0.05f) {
        visitor.GetTransform().SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_THAT(ear.Heard, ElementsAre("hit", "part"));
    EXPECT_NEAR(ear.Normal.x, -1, 1e-4f);
}

} // namespace
} // namespace Engine
