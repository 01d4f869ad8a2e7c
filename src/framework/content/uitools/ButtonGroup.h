#pragma once

#include "engine/ui/Button.h"
#include "framework/Zeph.h"
#include "framework/utilities/collections/LoopingIndex.h"

namespace Zeph {

/// Links the buttons below it into a ring for the left and right keys, and keeps one of them selected.
class ButtonGroup final : public Component {
public:
    static constexpr std::string_view TypeName = "ButtonGroup";
    static void Describe(Fields<ButtonGroup>& fields);

    /// Refreshes the group that selected last, if it still exists.
    static void SetActiveLast();

    /// Every button below it, inactive ones too. They are linked on the first call.
    const std::vector<Ref<Button>>& container();
    /// Remembers the object's button, if it is one of the group's.
    void Select(const SceneObject& gObject);
    /// Selects the remembered button, as soon as the event system allows.
    void Refresh();

    int DefaultSelection = 0;
    /// Without it the group does nothing.
    bool EnableTouchDevice = false;

private:
    void OnEnable() override;
    void OnDisable() override { selectionRoutine.Stop(); }
    void Update() override;

    Routine RefreshRoutine();
    void SelectCurrent();

    static inline Ref<ButtonGroup> lastInstance;

    LoopingIndex currentSelection{0};
    std::optional<std::vector<Ref<Button>>> m_container;
    RoutineHandle selectionRoutine;
};

} // namespace Zeph
