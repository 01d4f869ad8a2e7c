/*
 * Turns a touch of a pick-up into a learned ability. Each handler passes the heroine's own flag,
 * the ability and its texts and picture to Teach, which sets the flag, records the ability and
 * shows the popup. Light throw also wakes the waiting HUD button.
 */
#include "game/abilities/AbilityPickups.h"

#include "game/abilities/AbilityGainedController.h"
#include "game/abilities/LightBlastButtonController.h"
#include "game/heroine/PlayerController.h"
#include "game/save/SylvaDataController.h"
#include "game/tables/Images.h"
#include "game/tables/LanguageManagerGenerated.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {
namespace {

using namespace LanguageManagerGenerated;

/// False when she has the ability already.
bool Teach(bool& hasAbility, TutorialTypes ability, TextGetter name, TextGetter description,
           const Asset<Sprite>& picture) {
    // Sets the flag and reads its old value in one step, so a second touch returns here, before
    // the record and the popup are reached.
    if (std::exchange(hasAbility, true)) return false;

    SylvaDataController::GiveAbility(ability);
    auto& popup = AbilityGainedController::CreateGUI(SylvaPathHelper::TEMPLATE_ABILITYGAINEDGUI);
    // Must come before ShowGUI, because the popup copies currentInfo into its widgets while it is
    // being shown.
    popup.currentInfo = {get_ability_new_header(), name(), description(), picture};
    popup.ShowGUI(/*needFade*/ true);
    return true;
}

} // namespace

void GiveDoubleJumpComponent::OnCollisionEnter(PlayerController& playerC) {
    Teach(playerC.HasAbilityDoubleJump, TutorialTypes::DoubleJump, get_tutorial_double_jump,
          get_ability_description_doublejump, Images::Instance().ImageDoubleJumpGained);
}

void GiveLongJumpComponent::OnCollisionEnter(PlayerController& playerC) {
    Teach(playerC.HasAbilityLongJump, TutorialTypes::LongJump, get_tutorial_long_jump, get_ability_description_longjump,
          Images::Instance().ImageLongJumpGained);
}

void GiveGlideComponent::OnCollisionEnter(PlayerController& playerC) {
    Teach(playerC.HasAbilityGlide, TutorialTypes::Glide, get_tutorial_parachute, get_ability_description_parachute,
          Images::Instance().ImageGlideGained);
}

void GiveLightThrowComponent::OnCollisionEnter(PlayerController& playerC) {
    const bool isNew = Teach(playerC.HasAbilityLightThrow, TutorialTypes::LightThrow, get_tutorial_light_blast,
                             get_ability_description_lightblast, Images::Instance().ImageLightBlastGained);
    // Init reads the ability from the save record, so it has to run after Teach has stored it
    // there. Instance is null when no hidden button is waiting.
    if (isNew && LightBlastButtonController::Instance) LightBlastButtonController::Instance->Init();
}

} // namespace Sylva
