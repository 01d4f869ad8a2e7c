#pragma once

#include "engine/ui/Graphic.h"
#include "framework/runtime/callbackmanager/ICallbackReceiver.h"
#include "framework/utilities/text/DateTime.h"
#include "game/Sylva.h"

/// Small motions that the screens share.
namespace Sylva::SylvaHelperMethods {

/// Fades a graphic in unscaled time and then calls the receiver, if there is one. A new fade of the same graphic
/// replaces the old one, whose receiver is never called.
void FadeToValue(Ref<Graphic> ImageToFade, float duration, float startAlpha, float endAlpha,
                 ICallbackReceiver* receiver = nullptr, int methodID = -1);
/// Cancels every fade.
void FreeTokens();

/// Flies the target to where the destination is now, along a dipping curve and in game time. Then it puts the target
/// back, calls the action, if there is one, and deactivates the target.
Routine MoveTransformOnCurve(Ref<RectTransform> target, Ref<RectTransform> destination, float duration,
                             std::function<void()> onFinish);

/// Such as "1d 5m 3s", for a span either way.
std::string ToReadableString(TimeSpan span);

} // namespace Sylva::SylvaHelperMethods

namespace Sylva::SylvaStaticHelperMethods {

/// The sum of the anchored positions from the rectangle up to its canvas, over the canvas's scale. It logs each step.
Vector2 GetAbsoluteWorldPosition(const RectTransform& rect);

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

/// The input without the suffix, if it ends with it.
std::string TrimEnd(std::string_view input, std::string_view suffixToRemove, StringComparison comparisonType);

} // namespace Sylva::SylvaStaticHelperMethods
