#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades all below it as one, and can take it out of the player's reach.
class CanvasGroup final : public Component {
public:
    static constexpr std::string_view TypeName = "CanvasGroup";
    static void Describe(Fields<CanvasGroup>& fields);

    /// The groups that a walk up from an object asks. The engine's own controls ask those that are switched on: a
    /// group that is switched off counts for nothing, like any other component, and its alpha does not fade either.
    enum class Asked { SwitchedOn, All };

    // Both ask every group of each level from this object up, as far as a level with one that ignores the groups
    // above it.

    /// Whether the groups from this object up let controls work.
    static bool AllowInteraction(const Transform& transform, Asked asked = Asked::SwitchedOn);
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

    /// Whether every group that counts from this object up passes the test.
    template <class Test>
    static bool AllAbove(const Transform& transform, Asked asked, Test passes);
    void AnnounceChange();

    bool interactable = true;
};

} // namespace Engine
