/*
 * Lets the level drive the boss's chase through colliders. One trigger starts the chase and
 * another ends it, both on contact with the heroine and both finding the boss through the running
 * game. The zones work the other way round: they are handed the boss and turn a stored number into
 * an attack or a jump. The settings of the start trigger and the zones pass through small structs
 * on their way to and from JSON.
 */
#include "game/boss/MediumBossTriggers.h"

#include "engine/base/Json.h"
#include "game/app/AppController.h"
#include "game/boss/MediumBossController.h"
#include "game/heroine/PlayerController.h"
#include "game/level/GameController.h"

namespace Sylva {
namespace {

struct SerializedMediumBossSpawnTrigger {
    static void Describe(Fields<SerializedMediumBossSpawnTrigger>& fields) {
        fields.Add("BossSpawnPosition", &SerializedMediumBossSpawnTrigger::BossSpawnPosition);
    }

    Vector3 BossSpawnPosition{0, 0, 0};
};

struct SerializedMediumBossBehaviourModifier {
    static void Describe(Fields<SerializedMediumBossBehaviourModifier>& fields) {
        fields.Add("SelectedModifyOption", &SerializedMediumBossBehaviourModifier::SelectedModifyOption);
        fields.Add("FloatValue", &SerializedMediumBossBehaviourModifier::FloatValue);
    }

    int SelectedModifyOption = 0;
    float FloatValue = 0;
};

/// Null in a level without one.
Ref<MediumBossController> LevelBoss() {
    // The game controller itself can be null, so it is tested before its boss is read.
    const auto& game = AppController::Instance().gamec;
    return game ? game->Mbc : nullptr;
}

} // namespace

void MediumBossSpawnTrigger::Describe(Fields<MediumBossSpawnTrigger>& fields) {
    fields.Add("BossSpawnPosition", &MediumBossSpawnTrigger::BossSpawnPosition);
}

std::string MediumBossSpawnTrigger::SerializeJson() const {
    return ToJson(SerializedMediumBossSpawnTrigger{BossSpawnPosition});
}

void MediumBossSpawnTrigger::DeserializeJson(std::string_view fields) {
    BossSpawnPosition = FromJson<SerializedMediumBossSpawnTrigger>(fields).BossSpawnPosition;
}

void MediumBossSpawnTrigger::OnTriggerEnter2D(Collider2D& other) {
    auto* player = other.GetComponent<PlayerController>();
    const Ref<MediumBossController> boss = LevelBoss();
    // Other colliders that enter have no PlayerController and change nothing.
    if (!player || !boss) return;

    player->SetBossPhase(true);
    // The position has to be set first, because StartBossFight shows the boss there.
    boss->InitialPosition = BossSpawnPosition;
    boss->StartBossFight();
}

void MediumBossExitTrigger::OnTriggerEnter2D(Collider2D& other) {
    auto* player = other.GetComponent<PlayerController>();
    const Ref<MediumBossController> boss = LevelBoss();
    // The boss is hidden until its fight starts, so crossing the exit before then leaves both her
    // phase and the boss untouched.
    if (!player || !boss || !boss->IsActiveAndEnabled()) return;

    player->SetBossPhase(false);
    boss->shouldSlowDown = true;
}

void MediumBossBehaviourModifier::Describe(Fields<MediumBossBehaviourModifier>& fields) {
    fields.Add("SelectedModifyOption", &MediumBossBehaviourModifier::SelectedModifyOption);
    fields.Add("FloatValue", &MediumBossBehaviourModifier::FloatValue);
}

std::string MediumBossBehaviourModifier::SerializeJson() const {
    // The values fill the struct in the order of its declaration, so the two must be kept in step.
    return ToJson(SerializedMediumBossBehaviourModifier{SelectedModifyOption, FloatValue});
}

void MediumBossBehaviourModifier::DeserializeJson(std::string_view fields) {
    const auto settings = FromJson<SerializedMediumBossBehaviourModifier>(fields);
    SelectedModifyOption = settings.SelectedModifyOption;
    FloatValue = settings.FloatValue;
}

void MediumBossBehaviourModifier::OnMediumBossTriggerEnter(MediumBossController& mbc) const {
    // The number is the option's place in the enum, so a new option put anywhere but at the end
    // would change what stored numbers mean. A number with no case falls through the switch.
    switch (static_cast<ModifyOptions>(SelectedModifyOption)) {
    case ModifyOptions::Nothing: return;
    case ModifyOptions::AttackThrowDarkness: return mbc.AttackThrowDarkness();
    case ModifyOptions::AttackLeftArm: return mbc.AttackLeftArm();
    case ModifyOptions::AttackRightArm: return mbc.AttackRightArm();
    // The force goes in before the call, as the jump takes its speed from it: option 4 with a
    // value of 12 makes a jump at 12. The other options leave FloatValue unread.
    case ModifyOptions::Jump: mbc.JumpForce = FloatValue; return mbc.Jump();
    }
}

} // namespace Sylva
