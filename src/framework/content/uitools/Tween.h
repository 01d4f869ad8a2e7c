#pragma once

#include "engine/tasks/Scheduler.h"
#include "framework/Zeph.h"

#include <memory>

namespace Zeph {

/// Lets a displayed number catch up with its amount, in game time. The shown value is the amount less the difference.
template <class Number>
class Tween final : public Referable {
public:
    static constexpr float DefaultSpeed = 3;

    /// From a pool.
    static std::shared_ptr<Tween> Get();
    /// Clears it, gives it back and empties the caller's pointer, which may be empty already.
    static void Release(std::shared_ptr<Tween>& tween);

    Number amount() const { return m_amount; }
    /// The shown value goes on from where it is.
    void SetAmount(Number value);

    /// A whole number is rounded away from zero, so that the shown value never passes the amount.
    Number diff() const;
    /// 0 paints the amount and finishes at once.
    void SetDiff(Number value);
    /// A whole number jumps to its amount; a fraction is left as it is shown.
    void Stop();

    /// While it is set and answers false, the animation does not go on.
    std::function<bool()> Enabled;
    std::function<void(Number shown, Number target)> OnRepaint;
    std::function<void()> OnFinish;
    /// How fast the difference shrinks, a second.
    float Speed = DefaultSpeed;

private:
    struct Pool;

    void Clear();
    void Cancel();
    Routine Animate(int run);
    void Repaint();
    void Finish(bool repaint);

    Number m_amount = 0;
    float m_diff = 0;
    bool isAnimating = false;
    /// An animation ends when this is no longer the number it began with.
    int currentRun = 0;
};

using IntTween = Tween<int>;
using FloatTween = Tween<float>;

} // namespace Zeph
