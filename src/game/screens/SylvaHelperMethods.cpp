/*
 * Holds the screens' shared fades and flights, and a few helpers for text and positions. A fade is
 * a lasting record that the callback manager drives: FadeToValue fills the record, and the
 * periodic callback then sets the alpha until the completion calls the receiver. A flight is a
 * routine that its caller has to run. The fade records outlive single calls and are used again
 * once their graphic has gone.
 */
#include "game/screens/SylvaHelperMethods.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/runtime/callbackmanager/CallbackReceiver.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/maths/MathfHelper.h"

#include <list>

namespace Sylva::SylvaHelperMethods {
namespace {

/// How far a flight bends downwards, as a share of its length.
constexpr float Dip = 0.3f;

/// The fading of one graphic.
struct Fade final : CallbackReceiver {
    enum { MID_CBFADE_TO_VALUE, MID_CBFADE_TO_VALUE_COMPLETE };

    void OnCallback(int methodID, float time) override {
        if (methodID == MID_CBFADE_TO_VALUE) {
            // The graphic can vanish during its fade, so it is tested at each step. The time
            // serves as the share of the way from the start alpha to the end alpha.
            if (fadeImage) fadeImage->SetAlpha(Lerp(fadeStartAlpha, fadeEndAlpha, time));
        } else if (fadeReceiver) {
            fadeReceiver->OnCallback(fadeMethodID, 0);
        }
    }

    Ref<Graphic> fadeImage;
    float fadeStartAlpha = 0;
    float fadeEndAlpha = 0;
    Ref<ICallbackReceiver> fadeReceiver;
    int fadeMethodID = -1;
    Token CBFadeToValueToken{this};
};

struct Fades {
    // A list keeps its elements where they are when it grows. That matters because the callback
    // manager is given a pointer to the record, and the token is built with one too.
    std::list<Fade> All;
};

/// The graphic's own record, else one whose graphic is gone, else a new one.
Fade& FadeOf(const Ref<Graphic>& graphic) {
    auto& fades = Lasting<Fades>().All;
    auto found = std::ranges::find(fades, graphic, &Fade::fadeImage);
    if (found == fades.end()) found = std::ranges::find(fades, Ref<Graphic>(), &Fade::fadeImage);
    return found == fades.end() ? fades.emplace_back() : *found;
}

} // namespace

void FadeToValue(Ref<Graphic> ImageToFade, float duration, float startAlpha, float endAlpha,
                 ICallbackReceiver* receiver, int methodID) {
    ImageToFade->SetAlpha(startAlpha);

    Fade& fade = FadeOf(ImageToFade);
    // The old callbacks must be cancelled before the fields change, or the old fade would go on
    // with the new values and its completion would call the new receiver.
    fade.FreeTokens();
    fade.fadeImage = ImageToFade;
    fade.fadeStartAlpha = startAlpha;
    fade.fadeEndAlpha = endAlpha;
    fade.fadeReceiver = receiver;
    fade.fadeMethodID = methodID;
    fade.CBFadeToValueToken = CallbackManager::PeriodicCallback(&fade, Fade::MID_CBFADE_TO_VALUE,
                                                                Fade::MID_CBFADE_TO_VALUE_COMPLETE, duration);
}

void FreeTokens() {
    for (Fade& fade : Lasting<Fades>().All) {
        fade.FreeTokens();
    }
}

Routine MoveTransformOnCurve(Ref<RectTransform> target, Ref<RectTransform> destination, float duration,
                             std::function<void()> onFinish) {
    target->GetSceneObject().SetActive(true);
    const Vector3 start = target->GetTransform().Position();
    const Vector3 end = destination->GetTransform().Position();
    // A flight over 100 units gets a bend of -30. Halfway through the time, at t = 0.5, the factor
    // is sin(0.5) * 0.5, about 0.24, so the icon is some 7 units below the straight line.
    const Vector3 bend(0, -Dip * glm::distance(start, end), 0);

    for (float t = 0; t < 1;) {
        // With a duration of zero or less, t reaches 1 in the first step, which also avoids the
        // division.
        t += duration > 0 ? Time::DeltaTime() / duration : 1;
        const Vector3 straight = Lerp(start, end, Helpers::MathfHelper::EaseInOut(t));
        // The last step can carry t beyond 1. Clamp01 then makes the dip exactly zero instead of
        // bending the path upwards.
        target->GetTransform().SetPosition(straight + bend * std::sin(t) * (1 - Clamp01(t)));
        co_await NextFrame();
        // The target may be destroyed while the routine waits for the frame. The flight then ends
        // without calling onFinish.
        if (!target) co_return;
    }
    target->GetTransform().SetPosition(start);
    if (onFinish) onFinish();
    // Tested again because the action may have destroyed the target.
    if (target) target->GetSceneObject().SetActive(false);
}

std::string ToReadableString(TimeSpan span) {
    // The parts of a negative span are all negative, and a span is written by its length alone.
    const auto part = [](std::string_view pattern, int count) {
        return count != 0 ? Format(pattern, std::abs(count)) : "";
    };
    // Parts that are zero are left out: 3605 seconds give "1h 5s", and so do -3605. If all four
    // parts are zero, the result is "0".
    const std::string text = part("{0}d ", span.Days()) + part("{0}h ", span.Hours()) + part("{0}m ", span.Minutes()) +
                             part("{0}s", span.Seconds());
    return text.empty() ? "0" : text;
}

} // namespace Sylva::SylvaHelperMethods

namespace Sylva::SylvaStaticHelperMethods {

Vector2 GetAbsoluteWorldPosition(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.GetSceneObject().GetComponentInParent<Canvas>();
    ZephLogger::Log(canvas->Name());

    // Each level adds its own scaled position, and the recursion stops below the canvas or at the
    // root. At scale 2, a child at (10, 20) in a parent at (100, 0) gives (5, 10) + (50, 0) = (55,
    // 10). The rectangle must lie under a canvas.
    Vector2 position = rect.AnchoredPosition() / canvas->ScaleFactor();
    const Transform* const parent = rect.GetTransform().Parent();
    if (parent && !parent->GetComponent<Canvas>()) {
        position += GetAbsoluteWorldPosition(RectTransform::Of(parent->GetSceneObject()));
    }
    ZephLogger::Log(ToText(position));
    return position;
}

std::string TrimEnd(std::string_view input, std::string_view suffixToRemove, StringComparison comparisonType) {
    const auto fold = [comparisonType](char letter) {
        const bool folds = comparisonType == StringComparison::OrdinalIgnoreCase && letter >= 'A' && letter <= 'Z';
        return folds ? letter - 'A' + 'a' : letter;
    };
    // The min keeps the subtraction from wrapping round when the suffix is longer than the input;
    // the lengths then differ, so nothing is cut. Taking ".PNG" from "Main.png" keeps 4 letters,
    // and "Main" is returned if case is ignored. Only the letters A to Z are folded.
    const std::size_t kept = input.size() - std::min(input.size(), suffixToRemove.size());
    const bool matches = std::ranges::equal(input.substr(kept), suffixToRemove, {}, fold, fold);
    return std::string(matches ? input.substr(0, kept) : input);
}

} // namespace Sylva::SylvaStaticHelperMethods
