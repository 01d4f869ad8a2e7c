/*
 * Checks the baked sounds in two ways: as raw samples, for loudness, clicks and seamless loops,
 * and as heard through the loopback device, where streamed music must match its clip sample by
 * sample.
 */
#include "engine/audio/Audio.h"
#include "game/tables/AudioManagerGenerated.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace Sylva {
namespace {

using SoundsTest = EngineTest;

/// The first channel of a clip, from -1 to 1.
std::vector<float> SamplesOf(const AudioClip& clip) {
    std::vector<float> samples(clip.Frames());
    const auto interleaved = clip.Samples();
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        // Channels are interleaved, so frame 3 of a stereo clip is at index 6. Dividing by 32768
        // maps the lowest 16-bit value to exactly -1.
        samples[frame] = static_cast<float>(interleaved[frame * clip.Channels()]) / 32768;
    }
    return samples;
}

void ExpectSeamless(std::vector<float> samples) {
    constexpr int Around = 2000;
    // Brings the last 2000 samples to the front, so the seam of the loop lies between indices 1999
    // and 2000. The clip needs at least 4000 samples for the spans below.
    std::ranges::rotate(samples, samples.end() - Around);
    const std::span<const float> all = samples;
    const float nearby = std::max(SharpestBend(all.first(Around)), SharpestBend(all.subspan(Around, Around)));
    // These four samples hold the two bends that cross the seam. They may be no sharper than the
    // sound on either side, or than 0.004 where that is quieter still.
    EXPECT_LE(SharpestBend(all.subspan(Around - 2, 4)), std::max(nearby, 0.004f));
}

TEST_F(SoundsTest, EveryBakedSoundIsInTheTableAndNoneClipsOrClicks) {
    std::set<std::string> files;
    for (const auto& item : AudioManager::Instance().AudioItems) {
        for (const Asset<AudioClip>& clip : item->AudioClips.AudioClips) {
            SCOPED_TRACE(clip.Path());
            files.insert(clip.Path() + ".ogg");
            const auto [lowest, highest] = std::ranges::minmax(clip->Samples());
            EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(1000), testing::Lt(29000)));

            const std::vector<float> samples = SamplesOf(*clip);
            if (item->Loop) {
                ExpectSeamless(samples);
            } else {
                EXPECT_LT(std::abs(samples.front()), 0.015f);
                EXPECT_LT(std::abs(samples.back()), 0.001f);
            }
        }
    }
    for (const std::string_view folder : {"Sound", "Music"}) {
        // Fails for a baked file that no audio item uses.
        EXPECT_THAT(Resources::List(folder), testing::IsSubsetOf(files));
    }
}

TEST_F(SoundsTest, TheLevelMusicStreamsFromAPositionAndRoundItsEnd) {
    Audio::OpenLoopback();
    const AudioPlayerRef music = AudioManagerGenerated::Assets_Resources_Music_in_game_wav.Play();
    ASSERT_GT(music->length(), 60);
    // Starting one second before the end makes the three seconds heard pass the seam, where the
    // index below wraps to the clip's start.
    music->SetTime(music->length() - 1);
    const auto firstFrame = static_cast<std::size_t>(music->PlaybackTime() * Audio::LoopbackSampleRate);

    const std::vector<float> expected = SamplesOf(*music->clip());
    const std::vector<float> heard = Listen(Clock, 3).Left;
    // The start fades in.
    for (std::size_t frame = 1000; frame < heard.size(); ++frame) {
        ASSERT_NEAR(heard[frame], expected[(firstFrame + frame) % expected.size()], 0.001) << "at frame " << frame;
    }
}

} // namespace
} // namespace Sylva
