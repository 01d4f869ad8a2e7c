/*
 * Shoots arrows at darkness ahead of the heroine and checks what they hit, what they cost in light
 * and how a flight ends when a respawn or the loss of its target cuts it short. Face builds the
 * level and waits for the Shoot control; Play then advances the game by script, and the tests
 * inspect the live components between scripts.
 */
#include "engine/scene/Scenes.h"
#include "game/abilities/LightThrowOrb.h"
#include "game/elements/DestroyableDarkness.h"
#include "game/heroine/HeroineTest.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {
namespace {

class LightBlast : public HeroineTest {
protected:
    static constexpr int WithLightBlast = 3;

    ~LightBlast() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    /// Returns once there is something to shoot at.
    void Face(std::string_view darkness) {
        Enter(Format("{0}\n{1}", Plain, darkness), WithLightBlast);
        Play("until controls has Shoot");
    }

    // The index follows the order of the lines given to Face, not the distance: in the first test
    // 0 stands at 22 and 1 at 19.
    static DestroyableDarkness& Darkness(int index) { return *Scenes::FindComponents<DestroyableDarkness>().at(index); }
    static size_t Arrows() { return Scenes::FindComponents<LightThrowOrb>().size(); }
};

TEST_F(LightBlast, ItHitsTheNearestAndSpendsNothingWhileThatIsStillAhead) {
    Face("destroyable 22\ndestroyable 19 hits=2");
    Play("until x > 11\nclick Shoot\nwait 0.9");
    EXPECT_FLOAT_EQ(Darkness(1).GetTransform().LocalScale().x, 0.5f);

    // The nearer darkness takes two hits, so the first arrow left it at half scale. Light starts
    // at 100 (the last test takes 97 and ends with 3), so all three clicks together spent 10.
    Play("click Shoot\nclick Shoot\nwait 0.7\nexpect light == 90");
    EXPECT_FALSE(Darkness(1).IsActive);
    EXPECT_TRUE(Darkness(0).IsActive);
}

TEST_F(LightBlast, ARespawnRecallsTheArrowAndSilencesIt) {
    Face("destroyable 20");
    Play("click Shoot");
    Heroine().OnGameRestarted(/*needKill*/ true);
    Play("wait 0.45");
    ASSERT_EQ(Arrows(), 1);
    ASSERT_TRUE(IsHeard("arrow_fly"));

    Play("until dead == false\nwait 0.3");
    EXPECT_EQ(Arrows(), 0);
    EXPECT_FALSE(IsHeard("arrow_fly"));
    // Leaves time for an arrow that was only hidden to strike after all.
    Play("wait 1");
    EXPECT_TRUE(Darkness(0).IsActive);
}

TEST_F(LightBlast, AnArrowWhoseDarknessGoesWithItsLevelReturnsToItsPoolInSilence) {
    Face("destroyable 20");
    // The arrow leaves the bow a moment after the click, and is soon there.
    Play("click Shoot");
    // Polls in steps of 0.01 s, so that the target is destroyed while the arrow is in flight and
    // not after the hit.
    for (int frame = 0; frame < 60 && Arrows() == 0; ++frame) {
        Play("wait 0.01");
    }
    ASSERT_EQ(Arrows(), 1);
    DestroyImmediate(Darkness(0).GetSceneObject());
    Play("wait 1");
    EXPECT_EQ(Arrows(), 0);
    EXPECT_FALSE(IsHeard("arrow_fly"));
}

TEST_F(LightBlast, WithTooLittleLightTheGameWaitsForThePopupAndTheShop) {
    Face("destroyable 20");
    SylvaDataController::AddLight(-97);
    Play("click Shoot\nwait 1\nexpect timeScale == 0\nclick Dismiss\nuntil timeScale == 1 1");
    Play("click Shoot\nwait 1\nclick OK\nwait 1\nexpect screens has BuyGUIController\nexpect timeScale == 0");
    Play("click Close\nuntil timeScale == 1 1\nexpect light == 3");
}

} // namespace
} // namespace Sylva
