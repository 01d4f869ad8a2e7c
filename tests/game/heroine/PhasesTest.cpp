/*
 * Checks how her state and the camera change together through reversal, mirroring, a chase,
 * poison, respawns and the end of a level. A typical test enters a small level, switches a state
 * through her methods or the event queue, lets a script pass some time, and then measures the
 * camera or her place on the screen. Restart returns as soon as she is no longer dead, so that an
 * expectation right after it sees the view as the new life begins.
 */
#include "engine/audio/AudioListener.h"
#include "game/elements/DestroyableDarkness.h"
#include "game/elements/EndPoint.h"
#include "game/elements/TreeOfLight.h"
#include "game/events/EventQueue.h"
#include "game/heroine/HeroineTest.h"
#include "game/level/MapController.h"
#include "support/Allocations.h"

namespace Sylva {
namespace {

class Phases : public HeroineTest {
protected:
    // Looks through the objects in the order of the scene, children included, and returns the
    // first match. It throws when there is none, so a test whose level lacks the element fails
    // here instead of using a null pointer.
    template <class T>
    static T& Find() {
        for (const Ref<SceneObject>& object : MapController::GetCurrentSceneObjects()) {
            if (T* found = object->GetComponentInChildren<T>()) return *found;
        }
        throw std::logic_error("The level has none.");
    }

    void Restart() {
        EventQueue::NotifyOnGameRestarted(true);
        Play("until dead == false");
    }

    /// How far, on a screen of 1366 by 768, the view may slide up or down where it should rest.
    static constexpr float MostPixels = 16;

    // Her place across the picture as a share of its width: below 0.5 she is left of the middle,
    // above it right.
    static float ScreenX() { return View().WorldToScreenPoint(Heroine().Position()).x / Screen::DefaultWidth; }

    /// Plays a script, and answers by how many pixels the top edge of ground at height 0 ranged up and down the
    /// screen, from the picture before the script to its last.
    float GroundEdgeRangeDuring(std::string_view script) {
        // Takes her x but always height 0, so a jump of hers counts only as far as the camera
        // slides or zooms with it.
        const auto edge = [] { return View().WorldToScreenPoint({Heroine().Position().x, 0, 0}).y; };
        float lowest = edge();
        float highest = lowest;
        driver->AfterFrame = [&] {
            lowest = std::min(lowest, edge());
            highest = std::max(highest, edge());
        };
        Play(script);
        // The hook refers to locals of this call, which are gone by the next frame that a test
        // plays.
        driver->AfterFrame = nullptr;
        return highest - lowest;
    }
};

TEST_F(Phases, ReversalTurnsHerAndTheCameraUntilTheRespawn) {
    Enter("ground -40 60 0\nstart 0\nend 55");
    PlayerController::SetPlayerDirectionReversed(true);
    // Repeated on purpose: the call sets a state and does not toggle it, so she must not turn
    // back.
    PlayerController::SetPlayerDirectionReversed(true);
    Play("wait 3\nexpect vx < -3.4");
    EXPECT_GT(ScreenX(), 0.7f);

    Restart();
    EXPECT_LT(ScreenX(), 0.3f);
    Play("until vx > 3.4 2");
}

TEST_F(Phases, LeftAndRightOfTheSoundFollowThePictureAndNotHer) {
    Enter(Plain);
    const Transform& ears = Heroine().GetSceneObject().GetComponentInChildren<AudioListener>()->GetTransform();
    PlayerController::SetPlayerDirectionReversed(true);
    // Her reversal turns her but not the picture, so the right ear stays on the right of the
    // world. Only the mirrored camera swaps the sides, and it keeps them swapped whichever way she
    // runs.
    EXPECT_GT(ears.Right().x, 0.99f);
    EventQueue::NotifyOnCameraInverted(true);
    EXPECT_LT(ears.Right().x, -0.99f);
    PlayerController::SetPlayerDirectionReversed(false);
    EXPECT_LT(ears.Right().x, -0.99f);
}

TEST_F(Phases, MirroredCameraShowsHerOnTheRight) {
    Enter(Plain);
    const float plain = ScreenX();
    EventQueue::NotifyOnCameraInverted(true);
    driver->Step();
    // Mirroring turns a share s of the width into 1 - s, so 0.25 would become 0.75.
    EXPECT_NEAR(ScreenX(), 1 - plain, 0.01f);
}

TEST_F(Phases, ChaseSpeedsHerUpAndShowsWhatIsBehind) {
    Enter(Plain);
    Heroine().SetBossPhase(true);
    Play("wait 4\nexpect vx > 4.4");
    // She runs to the right, so a place past the middle leaves more of the picture to what is
    // behind her.
    EXPECT_GT(ScreenX(), 0.5f);
    Heroine().SetBossPhase(false);
    Play("wait 4\nexpect vx < 3.6");
    EXPECT_LT(ScreenX(), 0.3f);
}

TEST_F(Phases, ARespawnPlacesTheViewWithTheLookAheadItHadAndGlidesToTheUsualOne) {
    Enter(Plain);
    const Transform& camera = View().GetTransform();
    // How far the camera is ahead of her, less the aspect of the view, which makes it comparable
    // with GetXModifier.
    const auto lookAhead = [&camera] { return camera.Position().x - Heroine().Position().x - View().Aspect(); };
    Heroine().SetBossPhase(true);
    Play("wait 4");
    // Read before the restart, because the respawn puts the modifier back to its default at once
    // while the view still starts from this value and glides.
    const float chase = CameraController::GetXModifier();
    ASSERT_LT(chase, 0);

    Restart();
    EXPECT_NEAR(lookAhead(), chase, 0.1f);
    EXPECT_EQ(CameraController::GetXModifier(), CameraController::DefaultXModifier);
    Play("wait 0.5");
    EXPECT_GT(lookAhead(), chase + 1);
}

TEST_F(Phases, TheViewLeavesRoomAboveHerOnlyWhileSheStandsOnTheGround) {
    Load(Plain);
    const Transform& camera = View().GetTransform();
    const auto headroom = [&camera] { return camera.Position().y - Heroine().Position().y; };
    Play("wait 0.5");
    EXPECT_EQ(View().OrthographicSize, 5) << "never narrower than 5, from the first picture on";

    Play("click Start\nuntil landed == true 3\nwait 2");
    EXPECT_NEAR(headroom(), 1.2f, 0.02f);
    // Her speed first turns negative just past the top of the jump, where the camera must be less
    // than 0.5 above her.
    Play("tap\nuntil vy < 0");
    EXPECT_LT(headroom(), 0.5f) << "at the top of a jump";
}

// The first picture, and the first after each respawn, is the one that holds while she runs on: a glide that follows
// it shows the player a view that slides for no reason. All of this ground lies at height 0.
TEST_F(Phases, TheViewStartsAndComesBackWhereItRestsWhileSheRuns) {
    // A pit at 12, and another at 50 where the ground beyond widens the view.
    Load("ground -10 12 0\nstart 0\nground 14 50 0\ntree 18\nledge 52 56 7\nground 58 90 0\nend 85");
    EXPECT_LT(GroundEdgeRangeDuring("wait 0.5\nclick Start\nuntil x > 8"), MostPixels) << "from the first picture";

    Play("expect landed == true");
    Restart();
    EXPECT_LT(GroundEdgeRangeDuring("until x > 11"), MostPixels) << "after a restart as she ran";

    // Without a tap she runs into the pit between 12 and 14.
    Play("until dead == true\nuntil dead == false");
    EXPECT_LT(GroundEdgeRangeDuring("until x > 11"), MostPixels) << "after a fall into a pit";

    // This tap, just past x 11, carries her over the first pit, and she then passes the tree at
    // 18.
    Play("tap\nuntil x > 47");
    ASSERT_GT(View().OrthographicSize, 5.5f);
    // She falls into the second pit while the view is still wide, so the next life has to begin
    // with a view that has already narrowed.
    Play("until dead == true");
    // Unlike Restart, this brings her back to the tree at 18 and not to the start at 0.
    Heroine().Respawn(false, true);
    Play("until dead == false\nexpect x == 18");
    EXPECT_LT(GroundEdgeRangeDuring("until x > 40"), MostPixels) << "at a tree of light, after a wide view";
}

TEST_F(Phases, TheFirstPictureIsAsWideAsTheLedgeAboveHerStartNeeds) {
    Load("ground -10 60 0\nstart 0\nledge 6 10 7\nend 55");
    // Taken before the first tap. The ledge at height 7 has to count already, and the size must be
    // the same once she runs.
    const float waiting = View().OrthographicSize;
    EXPECT_GT(waiting, 7);
    EXPECT_LT(GroundEdgeRangeDuring("wait 0.5\nclick Start\nuntil x > 3"), MostPixels);
    EXPECT_NEAR(View().OrthographicSize, waiting, 0.01f);
}

TEST_F(Phases, PoisonTurnsTheViewOverAndARespawnRightsItAtOnce) {
    Enter(Plain);
    const Transform& camera = View().GetTransform();
    Heroine().SetPoisoned(true);
    Play("wait 0.1\nexpect timeScale < 0.5\nwait 2\nexpect timeScale == 1");
    EXPECT_LT(camera.Up().y, -0.99f);
    Play("wait 6");
    EXPECT_GT(camera.Up().y, 0.99f);

    // The first half showed the view upside down about 2 s after the poison, so here it is the
    // restart that rights it, and not the end of the poison.
    Heroine().SetPoisoned(true);
    Play("wait 2");
    Restart();
    Play("wait 0.1\nexpect timeScale == 1");
    EXPECT_GT(camera.Up().y, 0.99f);
}

TEST_F(Phases, ViewWidensForTallStretchesAndTeleportFlowers) {
    Enter("ground -10 200 0\nstart 0\nledge 20 24 0.2\nledge 25 29 7\nend 190");
    // At 21 the ledge at height 7 is still 4 units ahead, so the view has to widen before she gets
    // there. At 50, well past its end at 29, the view is back at 5.
    Play("until x > 21");
    EXPECT_GT(View().OrthographicSize, 6.5f);
    Play("until x > 50");
    EXPECT_NEAR(View().OrthographicSize, 5, 0.05f);

    EventQueue::NotifyOnTeleportStateChanged(true);
    Time::SetTimeScale(0.1f);
    Play("wait 3");
    EXPECT_NEAR(View().OrthographicSize, CameraController::currentCam->OrtoSizeTeleport, 0.15f);
}

TEST_F(Phases, RestartWhileDeadIsNoSecondDeath) {
    Enter(Plain);
    EventQueue::NotifyOnGameRestarted(true);
    Play("wait 0.2");
    // This restart comes 0.2 s after the first, while she is still dead, and must neither count
    // again nor keep her from running on.
    Restart();
    Play("wait 1\nexpect deaths == 1\nexpect x > 2");
}

TEST_F(Phases, CheckpointKeepsTheTreeLitAndBringsDarknessBack) {
    Enter("ground -10 60 0\nstart 0\ntree 8\ndestroyable 20 hits=3\nend 55");
    const SceneObject& light = *Find<TreeOfLight>().ActivateEffect;
    DestroyableDarkness& darkness = Find<DestroyableDarkness>();
    Play("until x > 12");
    EXPECT_THAT(DestroyableDarkness::OnScreenInstances(), testing::ElementsAre(Ref(darkness)));
    // Leaves no cost and no shots to go, then reports the end of a projectile, as if the last of
    // three hits had landed. Passing x 20 with a health of 4 shows that the darkness is gone.
    darkness.Cost = darkness.ShotCount = 0;
    darkness.OnDestroyingProjectileEnded();
    Play("until x > 35\nexpect health == 4");
    EXPECT_TRUE(DestroyableDarkness::OnScreenInstances().empty());

    Heroine().OnKeyDown(KeyCode{'e'});
    Play("wait 0.1");
    Heroine().Respawn(false, true);
    Play("until dead == false\nexpect x == 8");
    // A return to the tree keeps its light, but the darkness needs three shots again and this time
    // costs her one health, from 4 to 3.
    EXPECT_TRUE(light.IsActiveSelf());
    EXPECT_EQ(darkness.ShotCount, 3);
    Play("until x > 22\nexpect health == 3");

    Restart();
    // A restart from the beginning, by contrast, puts the light out.
    EXPECT_FALSE(light.IsActiveSelf());
}

TEST_F(Phases, GateEndsTheLevelOnceAndHoldsHer) {
    struct Counter final : ILevelEndListener {
        void OnLevelEnded(int) override { ++Ends; }
        int Ends = 0;
    } counter;
    Enter("ground -10 40 0\nstart 0\nend 20", WithLongJump);
    EventQueue::LevelEndListeners().Add(&counter);
    const EndPoint& gate = Find<EndPoint>();

    // The press comes shortly before the gate at 20, so that a long jump is under way when she
    // reaches it. The 8 is the level she entered, WithLongJump.
    Play("until x > 18.6\npress\nuntil completed == 8");
    // Hands her the gate's collider once more after the level has ended; the count below must stay
    // at 1.
    Heroine().OnTriggerEnter2D(*gate.GetComponent<Collider2D>());
    Play("wait 0.6\nrelease\nwait 0.4");
    EXPECT_EQ(counter.Ends, 1);
    EXPECT_LT(glm::distance(Heroine().Position(), gate.GetTransform().Position()), 0.9f);
    Play("until scene == MainMenu 5");
}

TEST_F(Phases, RunningAllocatesNothing) {
    Enter(Plain);
    // The long run comes first so that allocations made while the level gets going fall outside
    // the count. At about 3.5 units a second she is near 90 when it ends, far from the gate at
    // 290.
    Play("wait 20");
    EXPECT_EQ(AllocationsDuring([&] { driver->Wait(5); }), 0u);
}

} // namespace
} // namespace Sylva
