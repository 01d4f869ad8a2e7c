#pragma once

#include "drive/Script.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "framework/content/audio/AudioManager.h"
#include "game/heroine/CameraController.h"
#include "game/heroine/PlayerController.h"
#include "support/Scoped.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace Sylva {

/// Plays the real game in a small level.
class HeroineTest : public testing::Test {
protected:
    // The first levels that she enters with each ability.
    static constexpr int Beginner = 1;
    static constexpr int WithDoubleJump = 5;
    static constexpr int WithLongJump = 8;
    static constexpr int WithGlide = 13;

    static constexpr std::string_view Plain = "ground -10 300 0\nstart 0\nend 290";

    /// Returns once the level waits for its first tap.
    void Load(std::string_view levelText, int level = Beginner, double framesPerSecond = 60) {
        // The driver reads the file as it starts, and the file goes even when the start fails.
        const ScopedFile map(testing::TempDir() + Format("heroine-{0}.level", getpid()),
                             Format("region meadow\n{0}\n", levelText));
        driver.emplace(Drive::Options{.Level = level, .MapFile = map.Path(), .FramesPerSecond = framesPerSecond});
    }

    /// Returns once she runs at full speed.
    void Enter(std::string_view levelText, int level = Beginner, double framesPerSecond = 60) {
        Load(levelText, level, framesPerSecond);
        Play("wait 0.5\nclick Start\nuntil vx > 3.49");
    }

    void Play(std::string_view script) { Drive::RunScript(*driver, script); }

    /// Whether a sound with that in its name is playing.
    static bool IsHeard(std::string_view sound) {
        return std::ranges::any_of(AudioManager::AudioSources(), [sound](const AudioPlayerRef& player) {
            return player->isPlaying() && player->item->Name.find(sound) != std::string::npos;
        });
    }

    static PlayerController& Heroine() { return *PlayerController::currentPlayer; }
    static Camera& View() { return *CameraController::currentCam->cam; }

    std::optional<Drive::Driver> driver;
};

} // namespace Sylva
