/*
 * Tests the audio manager's pool of players together with volumes, mutes, fades, overlays and clip
 * choice. PlaySound takes a free player from the pool or adds one, and the tests then act on the
 * returned reference while simulated time runs. Most checks read the player's state; the overlay
 * test measures the sound that comes out. The manager is shared static state, so the fixture
 * installs a new one with two known items for each test.
 */
#include "framework/content/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "framework/FrameworkComponents.h"
#include "framework/content/audio/AudioManagerPlayer.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace Zeph {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        RegisterFrameworkComponents();
        AudioManager::SetInstanceFromBundle(std::make_shared<AudioManager>());
        // The two tones differ in pitch so that they can be measured separately in a mix. Their
        // lengths, one second looped and two seconds, set the waiting times used in the tests.
        AudioItem& music = Define("music", 300, 1);
        music.Type = AudioItem::SoundType::Music;
        music.Loop = true;
        Define("jingle", 700, 2);
    }

    static AudioItem& Define(std::string name, float hertz, float seconds) {
        // The reference stays valid when the vector grows, because the vector holds shared
        // pointers and not the items themselves.
        AudioItem& item = *AudioManager::Instance().AudioItems.emplace_back(std::make_shared<AudioItem>());
        item.Name = std::move(name);
        item.AudioClips.AudioClips = {MakeTone(hertz, seconds)};
        return item;
    }

    static bool IsAnyPlaying() {
        return std::ranges::any_of(AudioManager::AudioSources(), [](auto& player) { return player->isPlaying(); });
    }
};

TEST_F(AudioManagerTest, ThePoolGrowsWhenBusyAndReusesItsFirstFreePlayer) {
    for (int count = 0; count < 21; ++count) {
        AudioManager::PlaySound("jingle");
    }
    const auto& pool = AudioManager::AudioSources();
    ASSERT_EQ(pool.size(), 21);
    // A paused player still counts as busy. After 2.1 seconds the other two-second jingles are
    // over, so the first free player is at index 1.
    pool[0]->Pause();
    RunSeconds(2.1);
    EXPECT_EQ(AudioManager::PlaySound("jingle"), pool[1]);
    EXPECT_EQ(pool.size(), 21);
}

TEST_F(AudioManagerTest, ADeadPlayerIgnoresEveryCallAndIsReplacedInPlace) {
    SceneObject& owner = SceneObject::Create("Owner");
    const AudioPlayerRef player = AudioManager::PlaySound("music", owner.GetTransform());
    // Leaves a fade under way, so the player dies in the middle of it.
    player->FadeIn(1, 1);
    DestroyImmediate(owner);
    RunFrames();

    player->SetPitch(0.75f);
    player->SetTime(0.5f);
    player->Pause();
    player->Resume(1);
    player->StartRandomLooping();
    player->SetDoDestroyOnLoad(false);
    player->ApplySettingsToAudioSource({}, 1);
    AudioSourceCompExtension::Stop(player, 1);
    AudioManager::SetMusicVolume(0.5f);
    RunSeconds(2);
    EXPECT_FALSE(player->isPlaying());
    player->disableOverlay = true;
    player->item = AudioManager::FindItem("music");
    EXPECT_FALSE(AudioPlayerRef()->disableOverlay) << "each dead player is a stand-in of its own";
    EXPECT_EQ(AudioPlayerRef()->item->Type, AudioItem::SoundType::SoundEffect);
    // Neither reading nor writing through a dead player may allocate, so its substitute state
    // cannot be built anew on each call.
    EXPECT_EQ(AllocationsDuring([&] { player->SetVolume(player->volume() + player->item->Volume); }), 0)
        << "a dead player may be called in a steady frame";

    const AudioPlayerRef next = AudioManager::PlaySound("jingle");
    EXPECT_TRUE(next->isPlaying());
    // The new player takes over the dead one's index, and the pool stays at 20.
    EXPECT_EQ(next, AudioManager::AudioSources()[0]);
    EXPECT_EQ(AudioManager::AudioSources().size(), 20);
}

TEST_F(AudioManagerTest, ReservingPlayersKeepsEveryIndex) {
    SceneObject& owner = SceneObject::Create("Owner");
    for (int count = 0; count < 3; ++count) {
        AudioManager::PlaySound("jingle", owner.GetTransform());
    }
    const AudioPlayerRef unplaced = AudioManager::PlaySound("jingle");
    DestroyImmediate(owner);
    RunFrames();

    // The players at 0 to 2 died with their owner. They have to be renewed in place, since erasing
    // them would shift the live one away from index 3.
    AudioManager::ReservePlayers(25);
    const auto& pool = AudioManager::AudioSources();
    EXPECT_EQ(pool[3], unplaced);
    EXPECT_TRUE(std::ranges::all_of(pool, [](const AudioPlayerRef& player) { return player->HasSource(); }));
    EXPECT_EQ(pool.size(), 26) << "19 idle of the 20, and 6 more";
}

TEST_F(AudioManagerTest, HelloSaysWhetherTheAssetWasLoadedBefore) {
    // Without an instance the first Hello loads one and reports False; the second finds it and
    // reports True.
    AudioManager::SetInstanceFromBundle(nullptr);
    AudioManager::Hello("missing");
    AudioManager::Hello("missing");
    EXPECT_THAT(Logged, testing::IsSupersetOf({"Instance? : False msg: missing", "Instance? : True msg: missing"}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find audio: missing", "Cannot find audio: missing"));
}

TEST_F(AudioManagerTest, VolumesAreClampedAndMultipliedByKind) {
    const AudioPlayerRef music = AudioManager::PlaySound("music");
    const AudioPlayerRef effect = AudioManager::PlaySound("jingle", 1.7f);
    AudioManager::SetMasterVolume(0.8f);
    AudioManager::SetMusicVolume(0.5f);
    // Factors are clamped to 1 before they are multiplied. The effect gets 0.8 * 1 * 1 = 0.8,
    // where clamping only the product of 0.8, 1.5 and 1.7 would give 1. The music gets 0.8 * 0.5 =
    // 0.4.
    AudioManager::SetSoundEffectsVolume(1.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_FLOAT_EQ(effect->volume(), 0.8f);
}

TEST_F(AudioManagerTest, MutesGoByKindAndDoNotStickToAReusedPlayer) {
    const AudioPlayerRef player = AudioManager::PlaySound("music");
    AudioManager::MuteMusic();
    AudioManager::MuteEverything();
    AudioManager::UnMuteEverything();
    // The music mute is separate from the general one, so lifting the latter leaves the music
    // silent.
    EXPECT_TRUE(player->source->Mute);

    player->InternalStop();
    ASSERT_EQ(AudioManager::PlaySound("jingle"), player);
    EXPECT_FALSE(player->source->Mute);
}

TEST_F(AudioManagerTest, FadesRunWhileTheGameIsPaused) {
    // With the time scale at zero, a fade driven by scaled game time would not move at all.
    Time::SetTimeScale(0);
    const AudioPlayerRef player = AudioManager::PlaySound("music");
    player->FadeIn(1, 0.5f);
    EXPECT_EQ(player->volume(), 0);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(player->volume(), 0.5f);

    player->Pause(0.5f);
    RunSeconds(0.6);
    // A paused player reports that it is playing although its source is not, which keeps the pool
    // from handing it out.
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(player->source->IsPlaying());
    player->Resume();
    // Resume without a duration returns to full volume at once, not to the 0.5 that the earlier
    // fade ended at.
    EXPECT_FLOAT_EQ(player->volume(), 1);

    player->InternalStop(1);
    RunSeconds(0.75);
    // The fade is linear: 0.75 of one second leaves a quarter of the volume, and the tolerance
    // allows for frame steps.
    EXPECT_NEAR(player->volume(), 0.25f, 0.03);
    RunSeconds(0.3);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AudioManagerTest, AnOverlayDucksTheMusicInWhatIsHeard) {
    Audio::OpenLoopback();
    AudioManager::PlaySound("music");
    Listen(Clock, 0.1);
    // Serves as the reference level; the later measurements are ratios to it.
    const float full = StrengthOf(300, Listen(Clock, 0.2).Left);
    ASSERT_GT(full, 0.25f);

    AudioManager::PlayOverlay("jingle", 0.3f);
    // Gives the ducking time to settle before the mix is measured.
    Listen(Clock, 0.6);
    const Heard ducked = Listen(Clock, 0.2);
    EXPECT_NEAR(StrengthOf(300, ducked.Left) / full, 0.3, 0.01);
    EXPECT_NEAR(StrengthOf(700, ducked.Left) / full, 1, 0.01);

    Listen(Clock, 1.4);
    // 0.6 + 0.2 + 1.4 = 2.2 seconds have passed, more than the jingle's two, yet the overlay still
    // counts as playing. It is free again once the music has come back, as the last line shows.
    EXPECT_FALSE(AudioManager::PlayOverlay("jingle", 0.3f));
    EXPECT_THAT(TakeErrors(), ElementsAre("An overlay music is already playing"));
    Listen(Clock, 0.5);
    EXPECT_NEAR(StrengthOf(300, Listen(Clock, 0.2).Left) / full, 1, 0.01);
    EXPECT_TRUE(AudioManager::PlayOverlay("jingle", 0.3f));
}

TEST_F(AudioManagerTest, TheMusicComesBackWhenTheOverlayIsDestroyedOrItsPlayerReused) {
    const AudioPlayerRef music = AudioManager::PlaySound("music");
    // Covers two early ends of an overlay. In the second, its player goes on with looping music,
    // so waiting for that player to fall silent would keep the music low for good.
    for (const bool isDestroyed : {true, false}) {
        const AudioPlayerRef overlay = AudioManager::PlayOverlay("jingle", 0.3f);
        RunSeconds(0.6);
        if (isDestroyed) {
            Destroy(overlay->GetSceneObject());
        } else {
            overlay->InternalStop();
            ASSERT_EQ(AudioManager::PlaySound("music"), overlay);
        }
        RunSeconds(0.6);
        EXPECT_FLOAT_EQ(music->volume(), 1);
    }
}

TEST_F(AudioManagerTest, AnUnknownNamePlaysAndDucksNothing) {
    const AudioPlayerRef music = AudioManager::PlaySound("music");
    EXPECT_FALSE(AudioManager::PlayOverlay("missing", 0.3f));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find audio: missing"));
    // Long enough for a ducking started by mistake to show in the volume.
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(music->volume(), 1);
    EXPECT_EQ(AudioManager::GetAudioItemLength("missing"), -1);
    EXPECT_THROW(AudioManager::Preload("missing"), std::out_of_range);
}

TEST_F(AudioManagerTest, ACollectionChoosesItsClipsByMode) {
    // The clips are told apart by their lengths.
    const auto choose = [](AudioItem::PlayMode mode, int clipCount, int plays) {
        AudioItem item;
        item.IsCollection = true;
        item.Mode = mode;
        // Clip lengths of 1, 2, 3 seconds become the digits of the result, which works for up to
        // nine clips.
        for (int seconds = 1; seconds <= clipCount; ++seconds) {
            item.AudioClips.AudioClips.push_back(MakeTone(440, static_cast<float>(seconds)));
        }
        std::string order;
        for (int play = 0; play < plays; ++play) {
            order += std::to_string(RoundToInt(item.GetClip()->Length()));
            // An index outside the list gives null, and asking for one must not disturb the order
            // of the regular picks.
            EXPECT_FALSE(item.GetClip(clipCount) || item.GetClip(-1));
        }
        return order;
    };
    EXPECT_EQ(choose(AudioItem::PlayMode::Sequential, 3, 4), "1231");
    EXPECT_EQ(choose(AudioItem::PlayMode::Reverse, 3, 4), "3213");
    // With two clips, not repeating the last one forces strict alternation, so only the starting
    // clip is left to chance.
    EXPECT_THAT(choose(AudioItem::PlayMode::RandomAntiRepeat, 2, 10), testing::AnyOf("1212121212", "2121212121"));
}

TEST_F(AudioManagerTest, APlacedPlayerPlaysItsEntriesWithTheirOwnSettings) {
    auto& placed = *Make(R"({"components": {"AudioManagerPlayer": {"PlayOnEnable": true, "ForceOnce": true, "Sounds": [
        {"Name": "music", "Volume": 0.5, "Pitch": 2, "Pan": "Force3D"}, {"Name": "None"}]}}})")
                        .GetComponent<AudioManagerPlayer>();
    RunFrames();
    const AudioPlayerRef player = placed.SourceComponents[0];
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->GetTransform().Parent(), &placed.GetTransform());
    EXPECT_FLOAT_EQ(player->volume(), 0.5f);
    // At pitch 2 the one-second clip takes half a second. ForceOnce overrides the item's Loop, so
    // 0.6 seconds are enough for it to end.
    RunSeconds(0.6);

    // Entry 1 is named "None", index 2 lies past the end of the list, and the last call has no
    // player to use; none of them may start a sound.
    placed.Play(1);
    placed.Play(2);
    placed.Sounds[0].Play(nullptr);
    EXPECT_FALSE(IsAnyPlaying());
}

TEST_F(AudioManagerTest, OnlyAHardImpactSounds) {
    Make(R"({"components": {"BoxCollider2D": {"size": [20, 1]}}})");
    const auto drop = [this](std::string position) {
        Make(R"({"position": )" + position +
             R"(, "components": {"PhysicsBody2D": {}, "CircleCollider2D": {"radius": 0.5},
            "CollisionSound": {"ImpactSound": {"Name": "jingle"}, "ImpactTreshold": 3}}})");
        // The jingle lasts two seconds, so a hit within this one second is still sounding when the
        // question is asked.
        RunSeconds(1);
        return IsAnyPlaying();
    };
    // The ball comes to rest with its centre at 1, so it falls 0.2 here and 2 in the next line.
    // With gravity near 9.8 it lands at about 2 and 6.3, on either side of the threshold of 3. The
    // soft drop has to come first, as a sound from the hard one would still be heard.
    EXPECT_FALSE(drop("[-3, 1.2]"));
    EXPECT_TRUE(drop("[3, 3]"));
}

} // namespace
} // namespace Zeph
