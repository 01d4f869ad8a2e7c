/*
 * Keeps a table of time factors and sets the time scale to their product after every change to the
 * table. Pause, lerps and bullet time each work through a factor under a key. Lerps and resume
 * fades advance through callbacks that arrive in `OnCallback`, while bullet time and the frame
 * counters are routines on `RoutineHandler`. Those that count by `RealUnscaledDeltaTime` stand
 * still during a pause, but a slow time scale does not slow them.
 */
#include "framework/runtime/routines/GameManager.h"

#include "engine/base/Time.h"
#include "framework/runtime/routines/RoutineHandler.h"

namespace Zeph {
namespace {

using Modifier = std::pair<int, float>;

constexpr float FixedStepsPerSecond = 50;
// Any negative duration makes `BulletTimeEnumerator` skip the hold and the fade back, so the
// factor stays in the table.
constexpr float Forever = -1;

struct PauseEvents {
    Event<> pause;
    Event<> resume;
};

void Tell(const GameManager::TimeAction& action, float time) {
    if (action) action(time);
}

Routine CountUp(float duration, GameManager::TimeAction action, float (*frameDelta)()) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += frameDelta();
        Tell(action, elapsed);
        co_await NextFrame();
    }
    // Frame steps rarely hit `duration` exactly, so a last call reports it as such.
    Tell(action, duration);
}

} // namespace

void GameManager::AddTimeScaleModifier(int key, float value) {
    std::vector<Modifier>& modifiers = Instance().TimeScaleModifiers;
    // A key has one entry at most, so setting it again replaces the factor instead of multiplying
    // it in twice.
    if (const auto found = std::ranges::find(modifiers, key, &Modifier::first); found != modifiers.end()) {
        found->second = value;
    } else {
        modifiers.emplace_back(key, value);
    }
    UpdateTimeScale();
}

void GameManager::RemoveTimeScaleModifier(int key) {
    std::erase_if(Instance().TimeScaleModifiers, [key](Modifier modifier) { return modifier.first == key; });
    UpdateTimeScale();
}

std::optional<float> GameManager::GetTimeScaleModifier(int key) {
    for (const auto& [candidate, value] : Instance().TimeScaleModifiers) {
        if (candidate == key) return value;
    }
    return std::nullopt;
}

void GameManager::GetTimeScaleModifier(int key, bool& hasValue, float& value) {
    const std::optional<float> factor = GetTimeScaleModifier(key);
    hasValue = factor.has_value();
    // The 0 fills in for a missing key but is also a valid factor, so callers must look at
    // `hasValue`.
    value = factor.value_or(0);
}

float GameManager::CurrentTimeScale() {
    // An empty table gives 1, normal speed. Factors of 0.5 and 0 give 0, so a pause wins over slow
    // motion.
    float product = 1;
    for (const auto& [key, value] : Instance().TimeScaleModifiers) {
        product *= value;
    }
    return product;
}

void GameManager::UpdateTimeScale(float mod) {
    Time::SetTimeScale(mod * CurrentTimeScale());
}

float GameManager::ConvertTimeScaleToFixeDeltaTime() {
    return Time::TimeScale() / FixedStepsPerSecond;
}

void GameManager::SetDefault() {
    // Otherwise a resume fade still under way would put the pause factor back into the cleared
    // table.
    Instance().SetPauseModifierToken.Cancel();
    Statics().pausedTimeScale = 1;
    Instance().TimeScaleModifiers.clear();
    UpdateTimeScale();
}

void GameManager::LerpTimeModifier(int id, float from, float to, float delay, Action onFinish) {
    GameManager& self = Instance();
    self.LerpTimeID = id;
    self.LerpTimeFrom = from;
    self.LerpTimeTo = to;
    // Overwrites the finish action of a lerp that is being replaced, which is then never called.
    self.LerpTimeFinishAction = std::move(onFinish);
    self.LerpTimeInternalToken.Cancel();
    self.LerpTimeInternalToken =
        CallbackManager::PeriodicCallbackPersistent(&self, MID_LERP_TIME_INTERNAL, MID_ON_LERP_TIME_END, delay);
}

void GameManager::LerpTimeInternal(float delta) const {
    // `delta` is the share of the way: from 1 to 0.2, a value of 0.5 sets the factor to 0.6.
    ChangeTimeScaleModifier(LerpTimeID, Lerp(LerpTimeFrom, LerpTimeTo, delta));
}

void GameManager::OnLerpTimeEnd() {
    // Taken out first, because it may start the next lerp.
    if (const Action onFinish = std::exchange(LerpTimeFinishAction, nullptr)) onFinish();
}

void GameManager::Pause() {
    if (IsPaused()) return;
    // Set before the event, so listeners already find the game paused.
    AddTimeScaleModifier(MODIFIER_PAUSE, 0);
    OnPause()();
}

void GameManager::Resume(float time) {
    if (!IsPaused()) return;

    // A fade that went on would put the factor back.
    GameManager& self = Instance();
    self.SetPauseModifierToken.Cancel();
    if (time > -Infinity) {
        self.SetPauseModifierToken =
            CallbackManager::PeriodicCallbackPersistent(&self, MID_SET_PAUSE_MODIFIER, MID_ON_PAUSE_MODIFIER_END, time);
    } else {
        RemoveTimeScaleModifier(MODIFIER_PAUSE);
    }
    OnResume()();
}

bool GameManager::IsPaused() {
    // The key's presence decides, not its value, so a resume fade that has reached 0.5 still
    // counts as paused.
    return GetTimeScaleModifier(MODIFIER_PAUSE).has_value();
}

float GameManager::RealUnscaledDeltaTime() {
    return IsPaused() ? 0 : Time::UnscaledDeltaTime();
}

Event<>& GameManager::OnPause() {
    return Lasting<PauseEvents>().pause;
}

Event<>& GameManager::OnResume() {
    return Lasting<PauseEvents>().resume;
}

void GameManager::BulletTime(float scale, float fadeDuration, TimeAction action, Action onFinish) {
    BulletTime(scale, fadeDuration, Forever, std::move(action), std::move(onFinish));
}

void GameManager::BulletTime(float scale, float fadeDuration, float duration, TimeAction action, Action onFinish) {
    // A bullet time that runs hands on its factor, which the new routine puts back.
    const std::optional<float> current = GetTimeScaleModifier(MODIFIER_BULLET_TIME);
    if (current) RemoveTimeScaleModifier(MODIFIER_BULLET_TIME);
    Instance().bulletRoutine.Stop();
    const RoutineHandle started = RoutineHandler::Run(BulletTimeEnumerator(
        current.value_or(1), Clamp01(scale), fadeDuration, duration, std::move(action), std::move(onFinish)));
    // A bullet time that ended in its first step may have run an `onFinish` that started another,
    // whose handle must stay.
    if (started.IsRunning()) Instance().bulletRoutine = started;
}

Routine GameManager::BulletTimeEnumerator(float startScale, float targetScale, float fadeDuration, float duration,
                                          TimeAction action, Action onFinish) {
    float elapsed = 0;
    const auto show = [&](float factor) {
        AddTimeScaleModifier(MODIFIER_BULLET_TIME, factor);
        Tell(action, elapsed);
    };

    while (elapsed < fadeDuration) {
        elapsed += RealUnscaledDeltaTime();
        show(Lerp(startScale, targetScale, elapsed / fadeDuration));
        co_await NextFrame();
    }
    // Lands on the target exactly. With a fade of 0, the loop and its division are skipped and
    // this sets the factor at once.
    show(targetScale);

    if (duration >= 0) {
        // `duration` counts from the start and includes both fades: with a fade of 1 and a
        // duration of 5, the hold ends at 4. A duration of 0 skips the hold and goes straight to
        // the fade back.
        while (elapsed < duration - fadeDuration) {
            elapsed += RealUnscaledDeltaTime();
            Tell(action, elapsed);
            co_await NextFrame();
        }
        for (float fading = 0; fading < fadeDuration;) {
            fading += RealUnscaledDeltaTime();
            elapsed += RealUnscaledDeltaTime();
            show(Lerp(targetScale, 1, fading / fadeDuration));
            co_await NextFrame();
        }
        // A missing key counts as 1, so taking it out completes the fade to full speed.
        RemoveTimeScaleModifier(MODIFIER_BULLET_TIME);
        Tell(action, elapsed);
    }
    if (onFinish) onFinish();
}

void GameManager::FrameEnumerator(float duration, TimeAction action) {
    Instance().frameEnumerator = RoutineHandler::Run(FrameEnumeratorImpl(duration, std::move(action)));
}

void GameManager::ScaledFrameEnumerator(float duration, TimeAction action) {
    Instance().scaledframeEnumerator = RoutineHandler::Run(ScaledFrameEnumeratorImpl(duration, std::move(action)));
}

void GameManager::BackwardFrameEnumerator(float duration, TimeAction action) {
    Instance().backwardFrameEnumerator = RoutineHandler::Run(BackwardFrameEnumeratorImpl(duration, std::move(action)));
}

Routine GameManager::FrameEnumeratorImpl(float duration, TimeAction action) {
    return CountUp(duration, std::move(action), RealUnscaledDeltaTime);
}

// Counts game time, so unlike the other two it slows down with the time scale.
Routine GameManager::ScaledFrameEnumeratorImpl(float duration, TimeAction action) {
    return CountUp(duration, std::move(action), Time::DeltaTime);
}

Routine GameManager::BackwardFrameEnumeratorImpl(float duration, TimeAction action) {
    for (float left = duration; left > 0;) {
        left -= RealUnscaledDeltaTime();
        Tell(action, left);
        co_await NextFrame();
    }
    Tell(action, 0);
}

void GameManager::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_LERP_TIME_INTERNAL: return LerpTimeInternal(time);
    case MID_ON_LERP_TIME_END: return OnLerpTimeEnd();
    case MID_SET_PAUSE_MODIFIER: return SetPauseModifier(time);
    case MID_ON_PAUSE_MODIFIER_END: return OnPauseModifierEnd();
    }
}

} // namespace Zeph
