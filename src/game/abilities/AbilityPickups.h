#pragma once

#include "game/heroine/HeroineContacts.h"
#include "game/level/SerializeableComponent.h"

namespace Sylva {

// Each pick-up teaches the heroine its ability for good and explains it in a popup, unless she knows it already.

class GiveDoubleJumpComponent final : public SerializeableComponent, public IAbilityModifier {
public:
    static constexpr std::string_view TypeName = "GiveDoubleJumpComponent";
    void OnCollisionEnter(PlayerController& playerC) override;
};

class GiveLongJumpComponent final : public SerializeableComponent, public IAbilityModifier {
public:
    static constexpr std::string_view TypeName = "GiveLongJumpComponent";
    void OnCollisionEnter(PlayerController& playerC) override;
};

class GiveGlideComponent final : public SerializeableComponent, public IAbilityModifier {
public:
    static constexpr std::string_view TypeName = "GiveGlideComponent";
    void OnCollisionEnter(PlayerController& playerC) override;
};

class GiveLightThrowComponent final : public SerializeableComponent, public IAbilityModifier {
public:
    static constexpr std::string_view TypeName = "GiveLightThrowComponent";
    void OnCollisionEnter(PlayerController& playerC) override;
};

/// Level files may hold it, but there is no dash to teach.
class GiveDirectionalDashComponent final : public SerializeableComponent, public IAbilityModifier {
public:
    static constexpr std::string_view TypeName = "GiveDirectionalDashComponent";
    void OnCollisionEnter(PlayerController&) override {}
};

} // namespace Sylva
