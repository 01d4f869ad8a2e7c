#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Keeps the selection, and runs the input module beside it once a frame. The oldest enabled one is in charge.
class EventSystem final : public Component {
public:
    static constexpr std::string_view TypeName = "EventSystem";
    static void Describe(Fields<EventSystem>& fields);

    /// Null when none is enabled.
    static EventSystem* Current();
    /// For the frame loop.
    static void ProcessCurrent();

    Ref<SceneObject> Selected() const { return selected; }
    /// Refused, with an error, from inside the handlers of another change.
    void SetSelected(Ref<SceneObject> object);
    bool IsChangingSelection() const { return isChangingSelection; }

    /// Whether the finger of that id is down and over something that takes hits.
    bool IsPointerOverObject(int pointerId) const;

    bool SendsNavigationEvents = true;
    /// How many pixels a finger moves before it drags.
    float DragThreshold = 10;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> selected;
    bool isChangingSelection = false;
};

} // namespace Engine
