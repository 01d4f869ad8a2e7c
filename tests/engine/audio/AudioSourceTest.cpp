/*
 * Checks playback along three routes. With no device open, the frames alone move a sound on;
 * through OpenAL's speakers, real time has to pass as well; through the loopback, Listen yields
 * samples that can be measured. The loopback tests open it first, start tones with Play, change
 * the source, and then compare the strength of one frequency or the overall level, often left
 * against right. The closing tests use no source: they load clips, decoders and readers directly,
 * and compare samples or expect a refusal.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"
#include "support/Listening.h"
#include "support/Scoped.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

namespace Engine {
namespace {

constexpr float Silence = 1e-4f;

class AudioSourceTest : public EngineTest {
protected:
    // Starts the tone before returning, so whatever a test sets on the source afterwards has to
    // reach a sound already under way. The reference belongs to the new scene object and must not
    // be used once that object is destroyed.
    static AudioSource& Play(float hertz, float seconds, bool loop) {
        AudioSource& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
        source.Clip = MakeTone(hertz, seconds);
        source.Loop = loop;
        source.Play();
        return source;
    }

    /// Frames that take as long as they say, since a device plays only as time passes.
    bool RunInRealTimeUntil(const std::function<bool()>& condition) {
        constexpr double Patience = 10;
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
                return condition();
            },
            Patience);
    }

    /// Opens the speakers as the game does, and plays a sound that outlives its object. The sound's voice comes free
    /// once the device has played the sound to its end. Returns what went wrong, or nothing.
    std::string WhyTheSpeakersFailToPlay() {
        constexpr float Length = 0.5f;
        // The device's own clock in seconds: 500,000,000 ns give 0.5. It tells how much the device
        // has played, whatever the computer's clock says.
        const auto played = [](ALCdevice* device) {
            ALCint64SOFT nanoseconds = 0;
            alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
            return static_cast<double>(nanoseconds) / 1e9;
        };

        Audio::OpenSpeakers();
        // Anything logged ends the wait too, so a failed opening is reported at once instead of
        // after the whole of Patience.
        RunInRealTimeUntil([this] { return Lasting<Mixer>().Device || !Logged.empty(); });
        if (!Lasting<Mixer>().Device) return "The speakers did not open: " + testing::PrintToString(Logged);
        ALCdevice* const speakers = alcGetContextsDevice(alcGetCurrentContext());
        if (!speakers) return "The speakers' context is not the current one.";
        // The clock query above is defined only where the device has this extension, so this check
        // must come before the first call of played.
        if (!alcIsExtensionPresent(speakers, "ALC_SOFT_device_clock")) return "The speakers keep no clock.";

        // A sound takes the first free voice.
        AudioDevice& device = *Lasting<Mixer>().Device;
        // The voice that the next sound will take. While that sound holds it, FindFreeVoice
        // answers with something else, and once the sound has ended it answers with this voice
        // again. Both waits below rest on that comparison, so no other sound may start in between.
        const Voice* const idle = device.FindFreeVoice();
        // The object goes before another frame runs, so from here on the voice alone carries the
        // tone.
        DestroyImmediate(Play(440, Length, false).GetSceneObject());
        if (device.FindFreeVoice() == idle) return "The sound took no voice.";
        const auto started = std::chrono::steady_clock::now();
        const double playedBefore = played(speakers);
        if (!RunInRealTimeUntil([&] { return device.FindFreeVoice() == idle; })) return "The sound never ended.";
        const std::chrono::duration<double> heard = std::chrono::steady_clock::now() - started;
        const double playedSince = played(speakers) - playedBefore;
        // Both clocks must have moved on by at least 0.5 s. The steady clock catches a voice given
        // back too early, and the device's clock catches a device that did not play for as long as
        // the voice was held.
        if (heard.count() < Length || playedSince < Length) {
            return Format("The sound of {0} s ended after {1} s, in which the speakers played {2} s.", Length,
                          heard.count(), playedSince);
        }
        return "";
    }

    /// A fifth of a second, once a change has settled.
    Heard Settled() {
        // The first tenth of a second is thrown away, as it may still hold the passage from the
        // old setting to the new. The 0.2 s that are kept hold whole cycles of the tones measured
        // here: 88 at 440 Hz, 66 at 330 Hz.
        Listen(Clock, 0.1);
        return Listen(Clock, 0.2);
    }
};

TEST_F(AudioSourceTest, WithoutADeviceASoundEndsByUnscaledTimeAtItsPitch) {
    Time::SetTimeScale(0);
    AudioSource& once = Play(440, 1, false);
    AudioSource& loop = Play(440, 0.4f, true);
    // Set after the start, so it must act on a running sound. At double pitch the clip of 1 s
    // lasts 0.5 s, which the checks at 0.45 s and 0.55 s enclose.
    once.Pitch = 2;

    RunSeconds(0.45);
    EXPECT_TRUE(once.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    // After 0.55 s a loop of 0.4 s has turned once and stands at 0.55 - 0.4 = 0.15 s. The time
    // scale of 0 has held back neither sound.
    EXPECT_NEAR(loop.PlaybackTime(), 0.15, 0.02);
}

TEST_F(AudioSourceTest, PausingItOrTheProgramHoldsItsPosition) {
    AudioSource& source = Play(440, 2, false);
    // From 1 s only the last half second may count, which gives 1.5 s. If either pause of 3 s let
    // time through, the clip of 2 s would have run out.
    source.SetPlaybackTime(1);
    source.Pause();
    RunSeconds(3);
    source.UnPause();
    Application::SetPaused(true);
    RunSeconds(3);
    Application::SetPaused(false);
    RunSeconds(0.5);
    EXPECT_NEAR(source.PlaybackTime(), 1.5, 0.05);
}

TEST_F(AudioSourceTest, AMachineWithoutSoundPlaysOnInSilence) {
    // The test program gives OpenAL no driver, so no speakers open. Opening them quiets the libraries through the
    // environment, which the test puts back.
    const ScopedVariable logLevel("ALSOFT_LOGLEVEL");
    Audio::OpenSpeakers();
    AudioSource& source = Play(440, 1, true);
    // Sleeps at each check, so that real time passes for the opening while the frames run. The
    // tone loops, so it cannot end by its length during the wait.
    const auto hasGivenUp = [this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !Logged.empty();
    };
    ASSERT_TRUE(RunUntil(hasGivenUp, 30));
    EXPECT_THAT(Logged.back(), testing::HasSubstr("no sound device"));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TheSpeakersPlayASoundToItsEnd) {
    // OpenAL chooses its drivers once a process, and this program gives it none. So the speakers open in the program
    // started afresh, in the place of a death test's child, where the machine's device is OpenAL's own output into
    // nothing. That output plays in real time, and so do the frames.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The driver has to be chosen before OpenAL first looks for one, so setenv comes first.
    // std::exit leaves without running the fixture's teardown or destructor, which is why the
    // child shuts the audio down and removes its data folder itself. The fault goes to the error
    // stream, which GoogleTest shows when the exit code is not the expected one.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "null", /*overwrite*/ 1);
            // The child of a death test reports no failures, so it tells what went wrong itself.
            const std::string fault = WhyTheSpeakersFailToPlay();
            std::cerr << fault;
            Audio::Shutdown();
            std::filesystem::remove_all(DataFolder);
            std::exit(fault.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(AudioSourceTest, VolumePitchPanAndMuteAreHeard) {
    Audio::OpenLoopback();
    AudioSource& source = Play(440, 1, true);
    const Heard plain = Settled();
    const float full = StrengthOf(440, plain.Left);
    EXPECT_GT(full, 0.25f);
    EXPECT_NEAR(StrengthOf(440, plain.Right), full, 0.001);

    source.Volume = 0.5f;
    source.Pitch = 0.75f;
    // Pitch scales the frequency, so the tone is looked for at 440 * 0.75 = 330 Hz, at half the
    // strength for half the volume. The settings add up from here on: the later checks still have
    // this volume and pitch.
    EXPECT_NEAR(StrengthOf(330, Settled().Left), full / 2, 0.005);

    source.StereoPan = -1;
    const Heard panned = Settled();
    EXPECT_LT(LevelOf(panned.Right), LevelOf(panned.Left) / 10);

    source.Mute = true;
    // Measured on the left, because the pan has already taken the sound from the right.
    EXPECT_LT(LevelOf(Settled().Left), Silence);
}

TEST_F(AudioSourceTest, APlacedSoundFadesWithDistanceAndFollowsTheListenersTurn) {
    Audio::OpenLoopback();
    Transform& ears = SceneObject::Create("Ears").AddComponent<AudioListener>().GetTransform();
    AudioSource& source = Play(440, 1, true);
    source.SpatialBlend = 1;
    source.MinDistance = 2;
    source.MaxDistance = 10;
    const float full = LevelOf(Settled().Left);

    source.GetTransform().SetPosition({0, 6, 0});
    // The fall is even between the two distances: at 6 it leaves (10 - 6) / (10 - 2) = 0.5. The
    // source is straight above the ears, so neither side is favoured and the left alone will do.
    EXPECT_NEAR(LevelOf(Settled().Left), full / 2, 0.002);
    source.GetTransform().SetPosition({11, 0, 0});
    // Beyond MaxDistance nothing is left. The source is to the right, so the silence is checked on
    // the side that would be louder.
    EXPECT_LT(LevelOf(Settled().Right), Silence);

    source.GetTransform().SetPosition({5, 0, 0});
    const Heard ahead = Settled();
    EXPECT_GT(LevelOf(ahead.Right), 1.5f * LevelOf(ahead.Left));
    // Half a turn about the upright axis puts the source on the left at the same distance, so the
    // left ear must now get what the right ear got before.
    ears.SetLocalEulerAngles({0, 180, 0});
    EXPECT_NEAR(LevelOf(Settled().Left), LevelOf(ahead.Right), 0.002);
}

TEST_F(AudioSourceTest, LoopingSeekingPausingAndStoppingNeverClick) {
    Audio::OpenLoopback();
    // A clip of 0.25 s holds exactly 25 cycles at 100 Hz, so its end meets its beginning and the
    // loop itself adds no step to the wave.
    AudioSource& source = Play(100, 0.25f, true);
    std::vector<float> samples;
    // Appends to one unbroken run of samples, so that the joints between the steps are examined
    // too.
    const auto listen = [&](double seconds) { std::ranges::copy(Listen(Clock, seconds).Left, back_inserter(samples)); };

    listen(2);
    // Two seconds are eight whole loops, so playback stands at the start of a cycle. The new
    // position is 10.25 cycles in, which makes the wave jump by a quarter of a cycle unless the
    // change is smoothed.
    source.SetPlaybackTime(0.1025f);
    listen(0.2);
    source.Pause();
    listen(0.2);
    source.UnPause();
    listen(0.2);
    source.Stop();
    listen(0.2);
    // Rules out silence, which would have no sharp bends either.
    EXPECT_GT(LevelOf(samples), 0.15f);
    EXPECT_LT(SharpestBend(samples), 0.005f);
}

TEST_F(AudioSourceTest, ASoundOutlivesItsObjectButALoopDoesNot) {
    Audio::OpenLoopback();
    Play(300, 1, true).GetSceneObject().SetActive(false);
    Play(500, 1, false).GetSceneObject().SetActive(false);
    DestroyImmediate(Play(700, 1, false).GetSceneObject());

    const Heard heard = Settled();
    EXPECT_LT(StrengthOf(300, heard.Left), 0.001f);
    EXPECT_GT(StrengthOf(500, heard.Left), 0.25f);
    EXPECT_GT(StrengthOf(700, heard.Left), 0.25f);
    // With the 0.3 s of Settled this makes up the full second of both sounds, so the next
    // measurement must find them over.
    Listen(Clock, 0.7);
    EXPECT_LT(LevelOf(Settled().Left), Silence);
}

TEST_F(AudioSourceTest, SourcesThatNeverWokeGiveTheirVoicesBack) {
    Audio::OpenLoopback();
    for (int count = 0; count < 100; ++count) {
        // The object is inactive from the start, so its source plays without ever having woken.
        // Each tone of 0.05 s outlasts its round of 0.02 s, so a few overlap. If every round kept
        // its voice, a hundred would be held when the last tone asks for one.
        SceneObject& asleep = Make(R"({"active": false, "components": {"AudioSource": {}}})");
        asleep.GetComponent<AudioSource>()->Clip = MakeTone(300, 0.05f);
        asleep.GetComponent<AudioSource>()->Play();
        Destroy(asleep);
        Listen(Clock, 0.02);
    }
    Play(500, 1, true);
    EXPECT_GT(StrengthOf(500, Settled().Left), 0.25f);
}

TEST_F(AudioSourceTest, AnImportantSoundIsHeardAmongTooManyAndNoFrameAllocates) {
    Audio::OpenLoopback();
    for (int count = 0; count < 100; ++count) {
        Play(300, 0.1f, true).Volume = 0.001f;
    }
    Settled();
    AudioSource& music = Play(500, 1, true);
    music.Priority = 0;
    // Play has already started the sound with the priority it had then, so it is started again to
    // compete with priority 0 against the hundred quiet loops.
    music.Play();
    EXPECT_GT(StrengthOf(500, Settled().Left), 0.25f);

    std::vector<float> samples(Audio::LoopbackSampleRate);
    Audio::Render(samples);
    EXPECT_EQ(AllocationsDuring([this] { RunFrames(10); }), 0);
}

TEST_F(AudioSourceTest, ABrokenFileIsRefused) {
    // The text opens with the mark of an Ogg page, so a look at the first four bytes is not enough
    // to refuse it.
    Resources::Provide("Broken.ogg", "OggS, but nothing more");
    EXPECT_THROW(Asset<AudioClip>("Broken"), std::runtime_error);
    // What is provided stands in the place of the file on disk.
    Resources::Provide("Sound/footstep_01_2.ogg", "OggS, but nothing more");
    EXPECT_THROW(Asset<AudioClip>("Sound/footstep_01_2"), std::runtime_error);
}

TEST_F(AudioSourceTest, AStreamReadsWhatItsDecoderGivesAndTurnsAtTheEndOnlyIfItLoops) {
    const auto clip = AudioClip::Load("Music/in_game");
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->IsStreamed());
    constexpr int FramesBeforeTheEnd = 3000;
    const std::size_t tail = FramesBeforeTheEnd * clip->Channels();

    // Holds three stretches of 3000 frames: the clip's last, then the first two from its
    // beginning. For two channels tail is 6000 samples and the whole is 18000.
    std::vector<std::int16_t> expected(3 * tail);
    VorbisDecoder decoder = clip->Decode().value();
    decoder.Seek(clip->Frames() - FramesBeforeTheEnd);
    // The buffer has room for 9000 frames, but the decoder stops at the clip's end and does not
    // turn by itself.
    ASSERT_EQ(decoder.Read(expected), FramesBeforeTheEnd);
    decoder.Seek(0);
    decoder.Read(std::span(expected).subspan(tail));

    for (const bool loop : {false, true}) {
        ClipReader reader(clip, clip->Frames() - FramesBeforeTheEnd);
        std::vector<std::int16_t> read(expected.size());
        const std::span<std::int16_t> filled = reader.Read(read, loop);
        ASSERT_EQ(filled.size(), loop ? expected.size() : tail);
        EXPECT_TRUE(std::ranges::equal(filled, std::span(expected).first(filled.size())));
        // Without a loop the reader stays at the end and gives nothing more. The looping one has
        // turned and stands 6000 frames into the clip, so it still has samples to give.
        EXPECT_TRUE(reader.Read(read, false).empty() != loop);
    }
}

TEST_F(AudioSourceTest, AClipOnDiskIsReadWhenHeardAndFallsSilentIfItsFileIsGone) {
    for (const std::string name : {"Sound/footstep_01_2", "Music/in_game"}) {
        SCOPED_TRACE(name);
        const std::string copy = DataFolder + "/copy.ogg";
        std::filesystem::copy_file(Resources::Locate(name + ".ogg"), copy);
        // The first clip holds the file's bytes, the second only knows a path, so the two can be
        // compared until the file is removed.
        const AudioClip kept(Resources::ReadBytes(name + ".ogg").value()), onDisk(copy);
        ASSERT_EQ(onDisk.IsStreamed(), name.starts_with("Music"));
        ASSERT_EQ(onDisk.Frames(), kept.Frames());

        std::vector<std::int16_t> expected(4096), read(4096);
        kept.Decode()->Read(expected);
        onDisk.Decode()->Read(read);
        EXPECT_EQ(read, expected);

        // This also makes room for the next round, as copy_file fails when its target exists.
        std::filesystem::remove(copy);
        EXPECT_FALSE(onDisk.Decode());
        if (!onDisk.IsStreamed()) {
            // The length was known before the file went, so the samples keep their full count and
            // are all zero.
            EXPECT_EQ(onDisk.Samples().size(), kept.Samples().size());
            EXPECT_TRUE(std::ranges::all_of(onDisk.Samples(), [](std::int16_t sample) { return sample == 0; }));
        }
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("can no longer be read")));
    }
}

} // namespace
} // namespace Engine
