/*
 * Limits which components a level file can configure, by checking names against a fixed list.
 */
#include "game/level/SerializeableComponent.h"

#include "engine/scene/ComponentTypes.h"

namespace Sylva {
namespace {

constexpr std::string_view ConfigurableTypes[] = {
    "BubbleController",
    "BubbleFlowerController",
    "GiveDirectionalDashComponent",
    "GiveDoubleJumpComponent",
    "GiveGlideComponent",
    "GiveLightThrowComponent",
    "GiveLongJumpComponent",
    "JumpFlower",
    "LightThrowable",
    "MediumBossBehaviourModifier",
    "MediumBossSpawnTrigger",
    "MovingEnemyController",
    "Platform",
    "ReversalPortalController",
    "RewardBox",
};

} // namespace

// The match is exact. A name outside the list gives null even if the engine knows the type, so a
// new configurable component has to be added above.
const ComponentType* SerializableComponentResolver::Resolve(std::string_view typeName) {
    return std::ranges::count(ConfigurableTypes, typeName) > 0 ? ComponentTypes::Find(typeName) : nullptr;
}

} // namespace Sylva
