#pragma once

#include "engine/ui/Text.h"
#include "framework/content/uitools/Tween.h"
#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "game/events/Listeners.h"

namespace Sylva {

/// Shows a total of the save record in the text beside it, and follows it while enabled.
class CounterText : public BaseBehaviour {
public:
    virtual void OnTweenRepaint(int tweenAmount, int totalAmount) = 0;

protected:
    void ZephAwake() override;
    /// At once, without counting through the numbers between.
    void Show(int total);

private:
    void HandleDestroy() override { IntTween::Release(tween); }

    std::shared_ptr<IntTween> tween;
};

class LifeTextController final : public CounterText, public ITotalLifeChangedListener {
public:
    static constexpr std::string_view TypeName = "LifeTextController";

    void OnTotalLifeChanged(int amount) override { Show(amount); }
    void OnTweenRepaint(int tweenAmount, int totalAmount) override;

private:
    void ZephAwake() override;
    void OnEnable() override;
    void HandleDisable() override;

    Ref<Text> lifeText;
};

class LightTextController final : public CounterText, public ITotalLightChangedListener {
public:
    static constexpr std::string_view TypeName = "LightTextController";
    static void Describe(Fields<LightTextController>& fields);

    void OnTotalLightChanged(int amount) override { Show(amount); }
    void OnTweenRepaint(int tweenAmount, int totalAmount) override;

    /// An icon to keep left of the number, however long that is. May be null.
    Ref<RectTransform> LightImageBase;

private:
    void ZephAwake() override;
    void OnEnable() override;
    void HandleDisable() override;

    Ref<Text> lightText;
};

} // namespace Sylva
