#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades all below it as one, and can take it out of the player's reach.
class CanvasGroup final : public Component {
public:
    static constexpr std::string_view TypeName = "CanvasGroup";
    static void Describe(Fields<CanvasGroup>& fields);

    /// Whether the groups from this object up let controls work: all of them on each level, as far as a level
    /// with one that is not interactable or ignores the groups above it.
    static bool AllowInteraction(const Transform& transform);
    /// Whether the groups from this object up let pointers hit it.
    static bool AllowRaycasts(const Transform& transform);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    float Alpha = 1;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

private:
    void OnEnable() override { AnnounceChange(); }
    void OnDisable() override { AnnounceChange(); }

    void AnnounceChange();

    bool interactable = true;
};

} // namespace Engine
