/*
 * SetAmount turns a new amount into a gap, SetDiff starts one coroutine to shrink it, and Animate
 * repaints after each step until the gap is below the threshold. Starting, stopping and clearing
 * are tied together by currentRun: Cancel raises it, and a coroutine that wakes with an older
 * number ends.
 */
#include "framework/content/uitools/Tween.h"

#include "engine/base/Lasting.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "framework/runtime/poolmanager/ObjectPool.h"

namespace Zeph {
namespace {

template <class Number>
constexpr bool IsWhole = std::is_integral_v<Number>;

template <class Number>
constexpr float EndThreshold = IsWhole<Number> ? 1 : 0.0001f;

} // namespace

template <class Number>
struct Tween<Number>::Pool : ObjectPool<Tween> {
    Pool() : ObjectPool<Tween>({}, &Tween::Clear) {}
};

template <class Number>
std::shared_ptr<Tween<Number>> Tween<Number>::Get() {
    return Lasting<Pool>().Get();
}

template <class Number>
void Tween<Number>::Release(std::shared_ptr<Tween>& tween) {
    if (tween) Lasting<Pool>().Release(std::move(tween));
}

template <class Number>
void Tween<Number>::SetAmount(Number value) {
    if (value == m_amount) {
        if (OnRepaint) OnRepaint(value, value);
        return;
    }
    // The amount first, because the first step is painted at once.
    const Number change = value - std::exchange(m_amount, value);
    // With amount 10 and 4 shown the gap is 6; a new amount of 20 makes it 16, and 20 - 16 still
    // shows 4.
    SetDiff(change + diff());
}

template <class Number>
Number Tween<Number>::diff() const {
    if constexpr (IsWhole<Number>) {
        return m_diff > 0 ? CeilToInt(m_diff) : FloorToInt(m_diff);
    } else {
        return m_diff;
    }
}

template <class Number>
void Tween<Number>::SetDiff(Number value) {
    m_diff = static_cast<float>(value);
    if (value == 0) return Finish(true);
    if (!std::exchange(isAnimating, true)) Scheduler::Start(Animate(currentRun));
}

template <class Number>
void Tween<Number>::Stop() {
    // For a whole number this also runs OnFinish; for a fraction it does not.
    if constexpr (IsWhole<Number>) {
        SetDiff(0);
    } else {
        Cancel();
        m_diff = 0;
    }
}

template <class Number>
void Tween<Number>::Clear() {
    Cancel();
    m_amount = 0;
    m_diff = 0;
    Speed = DefaultSpeed;
    Enabled = nullptr;
    OnRepaint = nullptr;
    OnFinish = nullptr;
}

template <class Number>
void Tween<Number>::Cancel() {
    isAnimating = false;
    ++currentRun;
}

template <class Number>
Routine Tween<Number>::Animate(int run) {
    while (run == currentRun) {
        if (Enabled && !Enabled()) co_return Cancel();
        // At speed 3 a frame of 0.1 seconds turns a gap of 10 into 7; the clamp keeps a long frame
        // from overshooting.
        m_diff -= m_diff * Clamp01(Time::DeltaTime() * Speed);
        if (std::abs(m_diff) < EndThreshold<Number>) co_return Finish(IsWhole<Number>);
        Repaint();
        co_await NextFrame();
    }
}

template <class Number>
void Tween<Number>::Repaint() {
    if (OnRepaint) OnRepaint(m_amount - diff(), m_amount);
}

template <class Number>
void Tween<Number>::Finish(bool repaint) {
    // Comes first, so that OnFinish may set a new amount and start a fresh run.
    Cancel();
    m_diff = 0;
    if (repaint) Repaint();
    if (OnFinish) OnFinish();
}

// The templates are defined here, so other files can use only these two.
template class Tween<int>;
template class Tween<float>;

} // namespace Zeph
