/*
 * Checks the elements of a level from inside: saved orb ids, settings written back, portal links,
 * the life of a bubble and windmills at rest. EnterWith adds element lines to the plain level, and
 * First fetches a component even when it is inactive. Scripts move the heroine, while some tests
 * call a trigger or a deserializer directly to reach a case that play would not.
 */
#include "../heroine/HeroineTest.h"
#include "engine/scene/Scenes.h"
#include "framework/runtime/poolmanager/ParticlePoolBehaviour.h"
#include "game/elements/BubbleController.h"
#include "game/elements/BubbleFlowerController.h"
#include "game/elements/JumpFlower.h"
#include "game/elements/MovingEnemyController.h"
#include "game/elements/Pickups.h"
#include "game/elements/ReversalPortalController.h"
#include "game/elements/Windmill.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {
namespace {

/// What the scripts in routes/elements cannot see from outside.
class ElementTest : public HeroineTest {
protected:
    void EnterWith(std::string_view elements, int level = Beginner) {
        Enter(Format("{0}\n{1}", Plain, elements), level);
    }

    template <class T>
    static T& First() {
        return *Scenes::FindComponents<T>(/*includeInactive*/ true).at(0);
    }
};

TEST_F(ElementTest, AnOrbIsSavedByItsLevelAndItsPlaceInTheFile) {
    EnterWith("orb 8 +4\norb 30\norb 8", 7);
    Play("until x > 10");
    // The id is 7 * 10000 + 2: she takes the third orb of the file, at 8 on the ground. The first
    // hangs 4 higher, and the second, at 30, is still ahead of her.
    EXPECT_THAT(SylvaDataController::GetSylvaData().PickedUpLights, testing::ElementsAre(70002));
}

TEST_F(ElementTest, SettingsAreWrittenAsTheyWereRead) {
    EnterWith("box 20 free\njump-flower 30 force=13\nbubble-flower 40 speed=2 seconds=4\n"
              "moving-darkness 50 speed=2 offset=3 dy=1\nportal 60 name=a to=b reverse\nportal 70 name=b exit");
    const auto expectWritten = [](const SerializeableComponent& component, std::string_view settings) {
        std::string written = component.SerializeJson();
        // Quotes and spaces are dropped to keep the patterns short. The dots at both ends stand
        // for the braces, and [.0]* accepts 2 as well as 2.0.
        std::erase_if(written, [](char letter) { return letter == '"' || letter == ' '; });
        EXPECT_THAT(written, testing::MatchesRegex(settings));
    };
    expectWritten(First<RewardBox>(), ".OnlyClaim:true.");
    expectWritten(First<JumpFlower>(), ".JumpForce:13[.0]*.");
    expectWritten(First<BubbleFlowerController>(), ".BubbleForce:2[.0]*,Duration:4[.0]*.");
    expectWritten(First<MovingEnemyController>(), ".Speed:2[.0]*,Offset:3[.0]*,AttachedEnemyPosition:.*y:1.*");
    expectWritten(First<ReversalPortalController>(), ".IsExit:false,ShouldReverse:true,OtherPortalName:b.");
}

TEST_F(ElementTest, APortalLinksOnlyWithAPortal) {
    EnterWith("portal 8 name=a exit\nflower 30 name=daisy\nportal 40 name=nameless exit");
    // Leaves a real portal with an empty name, so that a plain search by name would find it for
    // the empty partner below.
    Scenes::FindObject("nameless")->Name.clear();
    // A flower, a name that nobody has, and no name: none may become the other end.
    for (const char* partner : {"daisy", "nobody", ""}) {
        First<ReversalPortalController>().DeserializeJson(
            Format(R"({{"IsExit":false,"OtherPortalName":"{0}"}})", partner));
        EXPECT_FALSE(First<ReversalPortalController>().OtherPortal) << partner;
    }
    // She walks past the unlinked portal at 8; a jump to another one would put her far beyond 10.
    Play("until x > 9\nexpect x < 10\nexpect errors == 0");
}

TEST_F(ElementTest, APortalTakesHerOutOfABubble) {
    EnterWith("bubble-flower 8 angle=-45 seconds=9\nportal 12 4 name=a to=b\nportal 40 4 name=b exit");
    // The bubble would last 9 s, so landing within 1.5 s of the far portal means that it let go of
    // her.
    Play("until x > 39 4\nuntil landed == true 1.5");
    EXPECT_FALSE(Heroine().IsInBubble());
}

/// The one that is out, rather than a spare of the pool.
BubbleController& BlownBubble() {
    return *Scenes::FindComponents<BubbleController>().at(0);
}

TEST_F(ElementTest, AnEmptyBubbleSwellsShrinksAndBurstsOnTime) {
    EnterWith("bubble-flower 10 +5 speed=2 seconds=4");
    // Sets the flower off by hand while she is elsewhere, so the bubble rises without her.
    First<BubbleFlowerController>().OnTriggerEnter(Heroine());
    Play("wait 2.1");
    const BubbleController& bubble = BlownBubble();
    EXPECT_FLOAT_EQ(bubble.GetTransform().LocalScale().x, 0.75f);

    Play("wait 2");
    // After 4.1 s the scale is about half of the earlier 0.75, and the collider has to shrink with
    // it. Rising at 2 from a flower 5 up accounts for 13.2 of the height.
    EXPECT_NEAR(bubble.GetTransform().LocalScale().x, 0.37f, 0.02f);
    EXPECT_NEAR(bubble.GetTransform().Position().y, 13.8f, 0.1f);
    EXPECT_NEAR(bubble.GetComponent<Collider2D>()->WorldBounds().Max().x, 10.65f, 0.02f);

    // Now 4.3 s have passed, beyond the 4 s it was given, and the burst shows as exactly one
    // particle effect.
    Play("wait 0.2");
    EXPECT_FALSE(bubble.IsActiveAndEnabled());
    EXPECT_EQ(Scenes::FindComponents<ParticlePoolBehaviour>().size(), 1);
}

TEST_F(ElementTest, ABubbleThatGoesWithItsSceneLeavesNoEffect) {
    EnterWith("bubble-flower 8 seconds=30");
    // Goes to the menu while the bubble still has most of its 30 s, so the scene's end removes it
    // and not its own timer.
    Play("until y > 2\nclick Pause\nwait 0.6\nclick Menu");
    const Ref<BubbleController> bubble = BlownBubble();
    // The reference turns empty once the bubble is destroyed. Inactive effects are searched too,
    // since a burst might have left one in the pool.
    ASSERT_TRUE(driver->Until([&] { return !bubble; }, 10));
    EXPECT_THAT(Scenes::FindComponents<ParticlePoolBehaviour>(/*includeInactive*/ true), testing::IsEmpty());
}

TEST_F(ElementTest, ARotorOutOfSightRestsAndCatchesUpWhenItComesNear) {
    EnterWith("windmill 8 +6\nwindmill 45 +6");
    auto mills = Scenes::FindComponents<WindmillRotor>();
    ASSERT_EQ(mills.size(), 2u);
    // Sorted by position, so that the first is surely the one beside her, whatever order the
    // search returns.
    std::ranges::sort(mills, {}, [](const WindmillRotor* mill) { return mill->GetTransform().Position().x; });
    const Transform& near = *mills[0]->GetTransform().Find("Rotor");
    const Transform& far = *mills[1]->GetTransform().Find("Rotor");
    // The angle of the rotation that leads from one rotor to the other, which is 0 when both stand
    // alike.
    const auto turnBetween = [&near, &far] {
        return glm::angle(near.LocalRotation() * glm::inverse(far.LocalRotation()));
    };

    // Copies of the values, whereas near and far refer to the live rotors and change as the game
    // runs.
    const Quaternion resting = far.LocalRotation();
    const Quaternion turning = near.LocalRotation();
    Play("wait 0.5");
    EXPECT_EQ(far.LocalRotation(), resting);
    EXPECT_NE(near.LocalRotation(), turning);

    // Brings her within 22 of the far mill. Its rotor must then stand as if it had turned all
    // along, level with the near one.
    Play("until x > 23");
    EXPECT_LT(turnBetween(), 0.001f);
}

} // namespace
} // namespace Sylva
