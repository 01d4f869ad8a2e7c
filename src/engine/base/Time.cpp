/*
 * Reads the clock at the start of each frame and derives the real, unscaled and game times from
 * that reading. BeginFrame caps the step and adds it to the sums; NextFixedStep then spends the
 * scaled part in fixed portions until too little is left. All of it lives in one shared state,
 * which Start replaces as a whole.
 */
#include "engine/base/Time.h"

#include "engine/base/Lasting.h"

#include <algorithm>

namespace Engine::Time {
namespace {

constexpr float FixedStep = 1.0f / 120;
/// A slower frame slows the game down instead of letting it leap.
constexpr double LongestStep = 0.1;
constexpr double LongestStepAfterStall = 1.0 / 30;
/// Keeps a frame that is exactly one fixed step long from losing that step to rounding.
constexpr double StepTolerance = 1e-6;

struct State {
    const IClock* clock = &Lasting<SystemClock>();
    double startedAt = clock->Now();
    double realTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double unspentTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 1;
    bool hasBegun = false;
    bool isInFixedStep = false;
    bool hasStalled = false;
};

State& Current() {
    return Lasting<State>();
}

} // namespace

float DeltaTime() {
    return Current().isInFixedStep ? FixedStep : Current().deltaTime;
}

float UnscaledDeltaTime() {
    return Current().unscaledDeltaTime;
}

float GameTime() {
    return static_cast<float>(Current().gameTime);
}

float UnscaledTime() {
    return static_cast<float>(Current().unscaledTime);
}

float RealTime() {
    return static_cast<float>(Current().realTime);
}

double UnixTime() {
    return Current().clock->UnixTime();
}

int FrameCount() {
    return Current().frameCount;
}

float TimeScale() {
    return Current().timeScale;
}

void SetTimeScale(float scale) {
    Current().timeScale = std::max(0.0f, scale);
}

float FixedDeltaTime() {
    return FixedStep;
}

float FixedStepFraction() {
    // Can leave the range slightly: the tolerance may take the unspent time just below zero, and a
    // time scale set to 0 during the steps may leave more than one step.
    return std::clamp(static_cast<float>(Current().unspentTime / FixedStep), 0.0f, 1.0f);
}

void Start(const IClock& clock) {
    // The other members get their initial values again. The new clock is in place before startedAt
    // reads it, because it is declared first.
    Current() = {.clock = &clock};
}

void BeginFrame() {
    State& state = Current();
    const double realTime = state.clock->Now() - state.startedAt;
    // After a gap of 0.5 s the game advances by 0.1 s, or by about 0.033 s if the stall was
    // forgiven, while realTime takes in the whole gap.
    const double step = std::min(realTime - state.realTime, state.hasStalled ? LongestStepAfterStall : LongestStep);

    if (state.hasBegun) ++state.frameCount;
    state.hasBegun = true;
    state.hasStalled = false;
    state.realTime = realTime;
    state.unscaledDeltaTime = static_cast<float>(step);
    state.deltaTime = state.unscaledDeltaTime * state.timeScale;
    state.unscaledTime += step;
    state.gameTime += step * state.timeScale;
    state.unspentTime += step * state.timeScale;
}

bool NextFixedStep() {
    State& state = Current();
    // At scale 1, a frame of 1/60 s gives two steps and then false. Call it until it is false, or
    // DeltaTime goes on returning the fixed step.
    state.isInFixedStep = state.timeScale > 0 && state.unspentTime + StepTolerance >= FixedStep;
    if (state.isInFixedStep) state.unspentTime -= FixedStep;
    return state.isInFixedStep;
}

void ForgiveStall() {
    Current().hasStalled = true;
}

} // namespace Engine::Time
