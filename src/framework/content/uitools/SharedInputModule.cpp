/*
 * Process first serves the selected object with update, move and submit events, then walks the
 * touches. Each touch is tracked to a pointer, whose fields carry the state from Press through
 * hovering and dragging to Release. Press records what was hit and what may be dragged; Release
 * reads those fields to choose between click and drop, then clears them.
 */
#include "framework/content/uitools/SharedInputModule.h"

#include "engine/base/Time.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "framework/content/uitools/ZephInput.h"

namespace Zeph {
namespace {

using namespace ExecuteEvents;

constexpr float MultipleClickSeconds = 0.3f;

} // namespace

void SharedInputModule::Circle(Texture& tex, int cx, int cy, int r, Color col) {
    const Color32 premultiplied = ToColor32((col * col.a).WithAlpha(col.a));
    const std::array texel{premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a};
    for (int x = std::max(cx - r, 0); x <= std::min(cx + r, tex.Width() - 1); ++x) {
        // Half the height of the disc in this column, by Pythagoras: with r = 5 and x 3 away from
        // cx, the square root of 25 - 9 gives 4.
        const int reach = CeilToInt(std::sqrt(static_cast<float>(r * r - (x - cx) * (x - cx))));
        for (int y = std::max(cy - reach, 0); y <= std::min(cy + reach, tex.Height() - 1); ++y) {
            tex.SetTexels(x, y, 1, 1, texel);
        }
    }
}

void SharedInputModule::Process() {
    const bool isUsed = SendUpdateEventToSelectedObject();
    if (System().SendsNavigationEvents && !isUsed && !SendMoveEventToSelectedObject()) {
        SendSubmitEventToSelectedObject();
    }
    ProcessTouches();
}

void SharedInputModule::OnDisable() {
    for (const Touch& touch : Input::Touches()) {
        if (PointerEventData* const pointer = FindPointer(touch.FingerId)) pointer->EligibleForClick = false;
    }
    InputModule::OnDisable();
}

void SharedInputModule::ProcessTouches() {
    for (int i = 0; i < ZephInput::touchCount(); ++i) {
        const auto [pointer, isPressed, isReleased] = Track(ZephInput::GetTouch(i));
        if (isPressed) Press(pointer);
        if (isReleased) {
            Release(pointer);
            Forget(pointer);
        } else {
            Hover(pointer, pointer.CurrentRaycast.Object);
            ProcessDrag(pointer);
        }
    }
}

void SharedInputModule::Press(PointerEventData& pointer) {
    const Ref<SceneObject> target = pointer.CurrentRaycast.Object;
    pointer.EligibleForClick = true;
    pointer.Delta = {0, 0};
    pointer.IsDragging = false;
    pointer.UsesDragThreshold = true;
    pointer.PressPosition = pointer.Position;
    pointer.PressRaycast = pointer.CurrentRaycast;

    DeselectIfSelectionChanged(target);
    Hover(pointer, target);
    Ref<SceneObject> pressed = ExecuteHierarchy(target, &IPointerDownHandler::OnPointerDown, pointer);
    // An object that handles clicks but not presses is still remembered, or Release would have
    // nothing to click.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(target);

    const float now = Time::UnscaledTime();
    // With the same object pressed 0.2 seconds after the pointer's last press, the count goes from
    // 1 to 2; after 0.3 seconds or more it is 1 again.
    const bool isRepeat = pressed == pointer.LastPressed && now - pointer.ClickTime < MultipleClickSeconds;
    pointer.ClickCount = isRepeat ? pointer.ClickCount + 1 : 1;
    pointer.ClickTime = now;
    pointer.Pressed = pointer.LastPressed = pressed;
    pointer.RawPressed = target;
    pointer.Dragged = ExecuteHierarchy(target, &IDragHandler::OnInitializePotentialDrag, pointer);
}

void SharedInputModule::Release(PointerEventData& pointer) {
    const Ref<SceneObject> target = pointer.CurrentRaycast.Object;
    Execute(pointer.Pressed, &IPointerUpHandler::OnPointerUp, pointer);

    // Pressed must also be what handles clicks under the pointer now, so sliding off a button
    // before letting go gives no click.
    if (pointer.EligibleForClick && pointer.Pressed &&
        pointer.Pressed == GetEventHandler<IPointerClickHandler>(target)) {
        Execute(pointer.Pressed, &IPointerClickHandler::OnPointerClick, pointer);
    } else if (pointer.IsDragging) {
        ExecuteHierarchy(target, &IDropHandler::OnDrop, pointer);
    }
    pointer.EligibleForClick = false;
    pointer.Pressed = pointer.RawPressed = nullptr;

    // The drop comes before the end of the drag, and Dragged is cleared only after OnEndDrag has
    // been sent.
    if (pointer.IsDragging) Execute(pointer.Dragged, &IDragHandler::OnEndDrag, pointer);
    pointer.IsDragging = false;
    pointer.Dragged = nullptr;
    Hover(pointer, nullptr);
}

} // namespace Zeph
