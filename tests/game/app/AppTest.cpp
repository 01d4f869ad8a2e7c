/*
 * Drives the booted game from its main menu through level loads, scoring, music, an editor's map
 * files, the outro and touch input. The App fixture marks the intro as seen and waits for the
 * menu. Meadow compiles a small map that a test may extend or damage, Request offers a map as
 * level 3 and asks for it, and Enter also waits for the game scene and hands back its controller.
 * Outcomes are read from the save data, the time scale and the error log, which the game shares
 * with the tests.
 */
#include "game/BootedGameTest.h"

#include "engine/assets/Resources.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/PressableControls.h"
#include "framework/content/audio/AudioManager.h"
#include "framework/runtime/routines/GameManager.h"
#include "framework/utilities/files/PathHelper.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/level/GameController.h"
#include "game/level/MapDatabase.h"
#include "game/save/SylvaDataController.h"
#include "levels/LevelCompiler.h"
#include "support/Scoped.h"

#include <filesystem>
#include <fstream>

namespace Sylva {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Pair;

class App : public BootedGameTest {
protected:
    App() {
        // Has to be set while the logo still shows: with the intro unseen the game goes there
        // instead of to the menu, which the Intro test at the end relies on.
        SylvaDataController::SetIntroSeen(true);
        EXPECT_TRUE(Reaches("MainMenu"));
    }

    // Compiled as level 3, the number Request loads and the one that orb ids and stars are saved
    // under. Extra lines go between the start and the end gate.
    static MapData Meadow(const std::string& extra = "") {
        const std::string text = "region meadow\nground -10 80 0\nstart 0\n" + extra + "\nend 60\n";
        return FromJson<MapData>(Levels::CompileLevel(text, "test", 3, Levels::Purpose::Fixture));
    }

    // Takes text rather than a map, so that a test can also offer JSON that does not parse. The
    // resource must be in place before the load asks for it.
    void Request(std::string json) {
        Resources::Provide(MapDatabase::FileOf(3), std::move(json));
        app.LoadLevel(3);
    }

    GameController& Enter(const MapData& map) {
        Request(ToJson(map));
        EXPECT_TRUE(Reaches("gameScene"));
        return *app.gamec;
    }

    // Null while the in-game track is not playing, so callers ask only after a level has been
    // entered.
    static AudioPlayerRef Music() {
        for (const AudioPlayerRef& player : AudioManager::AudioSources()) {
            if (player->isPlaying() && player->item->Name.ends_with("in_game.wav")) return player;
        }
        return nullptr;
    }

    AppController& app = AppController::Instance();
};

TEST_F(App, ALevelThatCannotBePlayedLeadsBackToTheMenu) {
    // Gives a level that parses but lacks one required object, to tell a missing start or gate
    // from unreadable text.
    const auto without = [](std::string_view path) {
        MapData map = Meadow();
        std::erase_if(map.Objects, [path](const MapObject& entry) { return entry.Path == path; });
        return ToJson(map);
    };
    const std::pair<std::string, std::string> cases[] = {
        {"{", "Level 3"}, {without("Level/Start"), "no start"}, {without("Level/EndGate"), "no end"}};

    // The cases share one running game, so each also shows that the failure before it left the
    // menu able to start another load. Exactly one error is expected per case, which holds only
    // because TakeErrors empties the log.
    for (const auto& [json, complaint] : cases) {
        Request(json);
        ASSERT_TRUE(Reaches("MainMenu"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
        EXPECT_FALSE(app.IsInGame);
        EXPECT_EQ(GameManager::CurrentTimeScale(), 1);
    }
}

TEST_F(App, BadEntriesAreSkippedAndTheRestOfTheLevelRuns) {
    MapData map = Meadow();
    // A second start is dropped without an error, and its height does not count: the lowest point
    // below is -20, not -90.
    map.Objects.push_back({.Position = {0, -90, 0}, .Path = "Level/Start"});
    map.Objects.push_back({.GUID = "1", .CustomName = "Ghost", .Path = "No/Such"});
    map.Objects.push_back({.Position = {30, -20, 5},
                           .GUID = "2",
                           .CustomName = "Odd",
                           .Path = "Ground/Solid",
                           .SerializedValues = {{"Transform", "{}"}, {"Platform", "{"}}});

    const GameController& game = Enter(map);
    // The last entry causes two of the three errors, yet its ground is still placed, with its
    // depth of 5 flattened to 0.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ghost"), HasSubstr("Transform"), HasSubstr("Odd")));
    EXPECT_TRUE(app.IsInGame);
    EXPECT_EQ(game.MapC->lowestPointOfMap, -20);
    EXPECT_EQ(game.MapC->CurrSceneObjects.back()->GetTransform().Position(), Vector3(30, -20, 0));
}

TEST_F(App, HalfTheBoxesAppearAndTakenOrbsDoNot) {
    // An id is the level times 10000 plus the orb's index: 30001 is the second orb of level 3 and
    // has to be hidden, while 20000 is the first orb of level 2 and must not hide index 0 here.
    SylvaDataController::GetSylvaData().PickedUpLights = {30001, 20000};
    const MapController& map = *Enter(Meadow("box 20\nbox 25\nbox 30\norb 35\norb 36")).MapC;

    const auto isShown = [](const Ref<SceneObject>& object) { return object->IsActiveSelf(); };
    // Half of three boxes is rounded up to two.
    EXPECT_EQ(std::ranges::count_if(map.SurpriseBoxes, isShown), 2);
    EXPECT_EQ(map.Interactables.size(), 2u);
    EXPECT_TRUE(isShown(map.PickupLights.at(0)));
    EXPECT_FALSE(isShown(map.PickupLights.at(1)));
}

TEST_F(App, RefillsCostStarsAndNeitherStarsNorProgressGoDown) {
    struct Run {
        int Refills;
        bool Restarts;
        int Result, Best;
    };
    SylvaDataController::SetCompletedLevels(4);
    // Five refills leave 1 star and one refill leaves 2. In the third run the restart comes after
    // the count is set and wipes it, so 2 refills still end with 3 stars. The last run earns 2,
    // but the saved best stays at 3.
    for (const Run run : {Run{5, false, 1, 1}, Run{1, false, 2, 2}, Run{2, true, 3, 3}, Run{1, false, 2, 3}}) {
        GameController& game = Enter(Meadow());
        game.StarSystemC->RefillCount = run.Refills;
        if (run.Restarts) EventQueue::NotifyOnGameRestarted(false);
        game.EndLevel();
        EXPECT_EQ(game.StarSystemC->starCount, run.Result);
        EXPECT_EQ(SylvaDataController::GetStars(3), run.Best);
    }
    // Finishing level 3 again must not pull the progress of 4 back.
    EXPECT_EQ(SylvaDataController::GetCompletedLevels(), 4);
}

TEST_F(App, TheMusicFadesAtTheGateReturnsWithARespawnAndGoesOnInTheNextLevel) {
    Enter(Meadow());
    // Lets the fade-in finish, so that the volume read next is the full one that later values are
    // measured against.
    RunSeconds(3);
    const AudioPlayerRef music = Music();
    const float full = music->volume();
    ASSERT_GT(full, 0);

    EventQueue::NotifyOnEndPointBecameVisible();
    RunSeconds(2.5);
    // Half the volume after 2.5 s means an even fade that would reach silence at 5 s. The respawn
    // arrives before that and has to turn it round.
    EXPECT_NEAR(music->volume(), full / 2, 0.02f);
    EventQueue::NotifyOnPlayerRespawn({});
    RunSeconds(5);
    EXPECT_FLOAT_EQ(music->volume(), full);

    const float position = music->PlaybackTime();
    Enter(Meadow());
    // The track must go on from where it was, apart from the time the load takes; a restarted one
    // would be near 0.
    EXPECT_NEAR(Music()->PlaybackTime(), position + 0.5f, 0.25f);
}

TEST_F(App, AFadeThatIsStillRunningGoesOnWithTheLatestVolumes) {
    GameController& game = Enter(Meadow());
    RunSeconds(3);
    const AudioPlayerRef music = Music();
    // At 1 s this fade is a quarter done. The second call then takes over the volume, and being 1
    // s long it stands at 0.5 after half a second.
    game.LerpToVolume(music, 1, 0, 4);
    RunSeconds(1);
    game.LerpToVolume(music, 0, 1, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(music->volume(), 0.5f, 0.02f);

    // The short fade has ended, and the long one still runs, from 0 to 1.
    RunSeconds(1);
    // The long fade is now 2.5 s into its 4 s, and 2.5 / 4 = 0.625. Had it kept its own volumes,
    // from 1 to 0, it would give 0.375.
    EXPECT_NEAR(music->volume(), 0.625f, 0.02f);
    RunSeconds(1.6);
    // By 4.1 s the long fade is over too and has to rest exactly on its target.
    EXPECT_EQ(music->volume(), 1);
}

TEST_F(App, ReleasingALevelStopsTheHeroineAndTheFadeOfItsMusic) {
    GameController& game = Enter(Meadow());
    // Both are taken before the release, so that their state can still be checked after it.
    const Ref<PlayerController> heroine = game.PlayerC;
    const AudioPlayerRef music = Music();
    // Beside the fade-in, which has not ended yet.
    EventQueue::NotifyOnEndPointBecameVisible();
    game.Release();
    EXPECT_FALSE(heroine->IsActiveAndEnabled());

    // The pool may hand the same player to the next sound.
    music->SetVolume(0.25f);
    // Either fade, if still alive, would overwrite the volume set by hand within this second.
    RunSeconds(1);
    EXPECT_EQ(music->volume(), 0.25f);
}

TEST_F(App, TheSpritesOfStaticObjectsAreFrozenAndNoOthers) {
    const MapController& map = *Enter(Meadow("orb 5")).MapC;
    RunSeconds(1);
    int frozen = 0;
    for (const Ref<SceneObject>& object : map.CurrSceneObjects) {
        for (const SpriteRenderer* sprite : object->GetComponentsInChildren<SpriteRenderer>()) {
            EXPECT_EQ(sprite->IsFrozen(), object->IsStatic) << object->Name;
            frozen += sprite->IsFrozen();
        }
    }
    // The comparison above would also hold if nothing were static and nothing frozen, so a fair
    // number of frozen sprites is required as well.
    EXPECT_GT(frozen, 10);
}

TEST_F(App, AnEditorSavesListsClearsAndStartsLevels) {
    const ScopedWorkingFolder editorFolder(DataFolder);
    std::filesystem::create_directories("Assets/Data/Maps");
    // A broken map among the good ones: the list has to leave it out, and without an error, since
    // the first TakeErrors below expects only the complaint about the note.
    std::ofstream("Assets/Data/Maps/MapData_5.json") << "{";

    MapData map = Meadow();
    ASSERT_TRUE(MapDatabase::SaveMap(10, map));
    EXPECT_EQ(MapDatabase::GetAllMaps().size(), 1u);
    ASSERT_TRUE(MapDatabase::SaveMap(2, map));
    // Sorted by number: 2 comes first although it was saved last and although "10" sorts before
    // "2" as text. The ids come from the SaveMap argument, as both files hold the same map.
    EXPECT_THAT(MapDatabase::GetAllMaps(), ElementsAre(Field(&MapData::ID, 2), Field(&MapData::ID, 10)));
    ASSERT_TRUE(MapDatabase::SaveMapBuild(2, map));
    EXPECT_TRUE(std::filesystem::exists("Assets/Resources/Maps/MapData_2.json"));

    // Empties the scene, so that the starts below cannot lean on the level that was just running.
    Enter(map).Release();
    app.ClearGameScene();
    EXPECT_TRUE(Scenes::Active().Roots().empty());

    // The editor's note lies beside the program, in a folder of the project's.
    const ScopedFolder library(PathHelper::LibraryDir());
    const std::string note = PathHelper::LibraryDir() + "/MapEditorInfo.txt";
    // Entering the level set this flag. It is cleared by hand so that the check after the failed
    // starts shows that none of them set it again.
    app.IsInGame = false;
    // A word, an empty note and two numbers are all refused, while the line break after the 3
    // further down is accepted.
    for (const char* const bad : {"three", "", "3 4"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game reads it.
        std::ofstream(note) << bad;
        app.StartOnGameScene();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no level number"))) << bad;
    }
    std::filesystem::remove(note);
    app.StartOnGameScene();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_FALSE(app.IsInGame);

    std::ofstream(note) << "3\n";
    app.StartOnGameScene();
    // The note can go at once, because it is read during the call and not by the load that
    // follows.
    std::filesystem::remove(note);
    RunSeconds(1);
    EXPECT_TRUE(app.IsInGame);
    EXPECT_TRUE(app.gamec->PlayerC);
}

TEST_F(App, RequestsAndTheBackKeyAreIgnoredDuringALoad) {
    Request(ToJson(Meadow()));
    // Repeats the requests in each frame of the load, so that no stage of it can let one through.
    // A request that got in would show as another level, a missing in-game screen or the time
    // scale entry of the close dialogue.
    while (LoadingHandler::IsLoading()) {
        app.LoadLevel(7);
        app.LoadMainMenu();
        Input::PressKey(KeyCode::Escape);
        RunFrames();
    }
    EXPECT_EQ(app.CurrentLevel, 3);
    EXPECT_TRUE(app.gamec->ingameGUIC);
    EXPECT_FALSE(GameManager::GetTimeScaleModifier(AppController::TIMESCAKE_ANDROIDCLOSEDIALOGUE));
}

TEST_F(App, SkippingTheOutroBeforeItIsUncoveredStillEndsInTheMenu) {
    app.LoadOutro();
    // Stops at the moment the outro is the active scene but the load still covers it, which is
    // when the tap below has to count.
    while (LoadingHandler::IsLoading() && Scenes::Active().Name() != "Outro") {
        RunFrames();
    }
    Input::Press(0, {10, 10});
    Input::Release(0);
    ASSERT_TRUE(RunUntil([] { return Scenes::Active().Name() == "MainMenu"; }, 2));
    EXPECT_EQ(SylvaDataController::GetCompletedLevels(), 31);
    EXPECT_TRUE(SylvaDataController::GetHasSeenOutro());
}

TEST_F(App, EachOfElevenFingersPressesHoldsAndReleases) {
    struct Listener final : IInputListener {
        void OnPointerPress(int id, Vector3, bool, float, bool isHeld) override { Heard[id] += isHeld ? 'h' : 'p'; }
        void OnPointerRelease(int id, Vector3, bool) override { Heard[id] += 'r'; }
        std::map<int, std::string> Heard;
    } listener;
    EventQueue::InputListeners().Add(&listener);

    // Presses one finger more than the eleven that are followed; the twelfth must leave no entry
    // in the map.
    for (int finger = 0; finger < 12; ++finger) {
        Input::Press(finger, Input::SpaceBarPosition());
    }
    RunFrames(3);
    Input::CancelTouches();
    RunFrames(2);
    EXPECT_EQ(listener.Heard.size(), 11u);
    // Three frames give one press and two holds. Cancelling gives a single release, though two
    // more frames run after it.
    EXPECT_THAT(listener.Heard, testing::Each(testing::Pair(testing::_, "phhr")));
}

TEST_F(App, AFingerOverAScreenIsKnownByItsIdOnceAnEarlierOneHasLifted) {
    struct Listener final : IInputListener {
        void OnPointerPress(int id, Vector3, bool isGUIHit, float, bool) override { IsOverScreen[id] = isGUIHit; }
        void OnPointerRelease(int, Vector3, bool) override {}
        std::map<int, bool> IsOverScreen;
    } listener;
    EventQueue::InputListeners().Add(&listener);
    const auto controls = PressableControls();
    const auto options = std::ranges::find(controls, "OptionsButton", &PressableControl::Name);
    ASSERT_NE(options, controls.end());

    Input::Press(0, Input::SpaceBarPosition());
    Input::Press(1, options->Position);
    RunFrames(2);
    // Finger 0 rests on the play area and finger 1 on the options button, so only the second
    // counts as over a screen.
    EXPECT_THAT(listener.IsOverScreen, ElementsAre(Pair(0, false), Pair(1, true)));

    // The second finger is now the first touch of the list.
    Input::Release(0);
    RunFrames(2);
    // Forgets the earlier reports, so that the next frame alone decides: finger 1 must keep its id
    // and its hit on the screen after moving up in the list.
    listener.IsOverScreen.clear();
    RunFrames();
    EXPECT_THAT(listener.IsOverScreen, ElementsAre(Pair(1, true)));
    Input::CancelTouches();
    RunFrames();
    EventQueue::InputListeners().Remove(&listener);
}

using Intro = BootedGameTest;

TEST_F(Intro, AnEmptyOneLeadsStraightToTheFirstLevel) {
    // Replaces the intro while the logo still shows, before that scene is read. The controller has
    // nothing to play, so it has to finish by itself and mark the intro as seen.
    Resources::Provide("Scenes/Intro.json", R"({"objects": [{"components": {"IntroController": {}}}]})");
    ASSERT_TRUE(Reaches("gameScene"));
    EXPECT_EQ(AppController::Instance().CurrentLevel, 1);
    EXPECT_TRUE(SylvaDataController::GetHasSeenIntro());
}

} // namespace
} // namespace Sylva
