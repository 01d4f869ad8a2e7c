#pragma once

#include "engine/physics/Contacts.h"
#include "game/level/SerializeableComponent.h"

namespace Sylva {

class MediumBossController;

/// Starts the chase each time that the heroine enters it.
class MediumBossSpawnTrigger final : public SerializeableComponent, public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "MediumBossSpawnTrigger";
    static void Describe(Fields<MediumBossSpawnTrigger>& fields);

    std::string SerializeJson() const override;
    void DeserializeJson(std::string_view fields) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    Vector3 BossSpawnPosition{0, 0, 0};
};

/// Lets the heroine escape: she slows to her usual speed, and the boss falls back.
class MediumBossExitTrigger final : public Component, public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "MediumBossExitTrigger";

    void OnTriggerEnter2D(Collider2D& other) override;
};

/// A zone that tells the boss what to do when it runs in.
class MediumBossBehaviourModifier final : public SerializeableComponent {
public:
    static constexpr std::string_view TypeName = "MediumBossBehaviourModifier";
    static void Describe(Fields<MediumBossBehaviourModifier>& fields);

    enum class ModifyOptions { Nothing, AttackThrowDarkness, AttackLeftArm, AttackRightArm, Jump };
    static constexpr std::array<std::string_view, 5> ModifyOptionsList{
        "Nothing", "Attack - ThrowDarkness", "Attack - Left Arm", "Attack - Right Arm", "Jump"};

    std::string SerializeJson() const override;
    void DeserializeJson(std::string_view fields) override;
    void OnMediumBossTriggerEnter(MediumBossController& mbc) const;

    /// One of `ModifyOptions`; any other number does nothing.
    int SelectedModifyOption = 0;
    /// The force of a jump.
    float FloatValue = 0;
};

} // namespace Sylva
