#pragma once

#include "drive/Options.h"
#include "drive/ScratchFolder.h"
#include "engine/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Sylva {
struct SylvaData;
}

namespace Sylva::Drive {

/// Gives a save the stars and abilities of a player who has finished the levels before that one.
void SetProgressBefore(int level, SylvaData& save);

/// Plays the real game on a virtual clock, through touches and application events alone. A process has one.
/// Positions are pixels from the bottom left, like the engine's.
class Driver {
public:
    /// Boots the game, and returns when the level of the options has loaded. Throws when it does not.
    explicit Driver(Options options);
    /// Quits the game, which saves.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Goes from the logo into a level, as a player who has finished those before it.
    void EnterLevel(int level);

    /// Lets one frame's time pass. In the background, and after a quit, the game does not run.
    void Step();
    void Wait(double seconds);
    /// False when the condition is still unmet after that many seconds.
    bool Until(const std::function<bool()>& condition, double seconds);

    // The first finger. The game sees each of these in the next frame; only Tap takes time of its own.

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    void Tap(Vector2 position);

    /// Taps the middle of a control with a second finger. False when no control of that name can be pressed.
    bool Click(std::string_view control);
    /// From now on, clicks the control once each time that a screen of that class has opened. It replaces an earlier
    /// rule for that screen.
    void ClickWhenOpen(std::string screen, std::string control);
    void ForgetRules() { rules.clear(); }

    void Back();
    void SetInBackground(bool inBackground);

    /// Seconds since the boot.
    double Now() const { return clock.Now(); }
    void SetFramesPerSecond(double rate) { options.FramesPerSecond = rate; }

    /// Gives the delay before each press, release and tap, in the place of the jitter.
    std::function<float()> Hesitation;
    /// Runs each frame. A tool may wrap it, to measure the game without the driver.
    std::function<void()> Frame = RunFrame;
    /// Called after each frame. What it throws ends the script.
    std::function<void()> AfterFrame;

private:
    struct Rule {
        std::string Screen;
        std::string Control;
        bool HasClicked = false;
    };

    void Hesitate();
    bool StartClick(std::string_view control);
    void FinishClick();
    void FollowRules();

    Options options;
    std::optional<ScratchFolder> scratch;
    VirtualClock clock;
    /// Apart from the game's, so that hesitating changes nothing but the timing.
    RandomSource jitter;
    std::vector<Rule> rules;
    /// The control that the second finger is down on, if any.
    std::string pressedControl;
};

} // namespace Sylva::Drive
