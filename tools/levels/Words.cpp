/*
 * Holds the vocabulary of level elements: a table that ties each word to a template, a role, a
 * lift, a reach and, for some words, a function that reads its settings. FindElement looks a word
 * up, and the caller then runs the entry's Configure on the line and the placement. Those
 * functions extend the template path to pick a variant, or add a component whose settings are JSON
 * text. They build on what the placement already holds, so its path, name and position must be
 * filled in first.
 */
#include "levels/Words.h"

#include "engine/base/Json.h"

namespace Sylva::Levels {

namespace {

/// The height of her origin as she appears, a little above the ground.
constexpr float SpawnLift = 0.7f;

// The values go into SelectedModifyOption, so their order counts: Throw is 1, LeftArm 2, RightArm
// 3 and Jump 4.
enum class BossOrder { Throw = 1, LeftArm, RightArm, Jump };

/// Adds the settings of a component. `fields` is the inside of a JSON object, as a pattern for Format.
template <class... Values>
void Set(Placement& object, std::string component, std::string_view fields, const Values&... values) {
    // The outer braces are added after formatting, so the patterns passed in need not double them.
    object.Components.push_back({std::move(component), "{" + Format(fields, values...) + "}"});
}

// Doubled braces stand for single ones in the pattern. The result goes into Set as a value, not as
// part of a pattern, so callers need no further escaping.
std::string JsonPoint(Vector2 point) {
    return Format(R"({{"x":{0},"y":{1},"z":0}})", point.x, point.y);
}

// ToJson turns the flag into a JSON literal, as the text must be valid JSON once it is in the
// component.
void ReadBox(Line& line, Placement& object) {
    Set(object, "RewardBox", R"("OnlyClaim":{0})", ToJson(line.Flag("free")));
}

void ReadJumpFlower(Line& line, Placement& object) {
    Set(object, "JumpFlower", R"("JumpForce":{0})", line.Setting("force", 11, 1, 30));
}

// The words of the level line differ from the component's fields: speed becomes BubbleForce and
// seconds becomes Duration.
void ReadBubbleFlower(Line& line, Placement& object) {
    Set(object, "BubbleFlowerController", R"("BubbleForce":{0},"Duration":{1})", line.Setting("speed", 3, 0.1f, 20),
        line.Setting("seconds", 2, 0.1f, 30));
}

// The number of hits selects a template instead of a component setting: hits=2 turns
// Level/DestroyableDarkness into Level/DestroyableDarkness2.
void ReadHits(Line& line, Placement& object) {
    object.Path += line.Choice("hits", {"1", "2", "3"});
}

// Like the hits, the ability to hint at is a suffix of the template path, and no component is
// added.
void ReadHint(Line& line, Placement& object) {
    object.Path += line.Choice("to", {"teleport", "burst", "glide"});
}

// Shared by moving-darkness and moving-platform, so both get the same component and need a
// template for each of the three paths. The settings are read inside an argument list, where C++
// leaves the order of evaluation open, so no read may depend on another.
void ReadMotion(Line& line, Placement& object) {
    object.Path += line.Choice("path", {"vertical", "horizontal", "circle"});
    Set(object, "MovingEnemyController", R"("Speed":{0},"Offset":{1},"AttachedEnemyPosition":{2})",
        line.Setting("speed", 1), line.Setting("offset", 0), JsonPoint({line.Setting("dx", 0), line.Setting("dy", 0)}));
}

void ReadPortal(Line& line, Placement& object) {
    object.Partner = line.Text("to").value_or("");
    object.Reverses = line.Flag("reverse");
    const bool exit = line.Flag("exit");
    // An exit takes precedence over reversing in the choice of template. ShouldReverse below is
    // still written from the flag, even for an exit.
    object.Path += exit ? "Exit" : object.Reverses ? "Reversing" : "";
    if (object.Name.empty()) line.Fail("a portal needs a name");
    // An exit may go without a partner, as nothing has to lead on from it. Other portals must name
    // the one they lead to.
    if (object.Partner.empty() && !exit) line.Fail("a portal needs to=NAME, unless it is an exit");
    Set(object, "ReversalPortalController", R"("IsExit":{0},"ShouldReverse":{1},"OtherPortalName":{2})", ToJson(exit),
        ToJson(object.Reverses), ToJson(object.Partner));
}

void ReadBossSpawn(Line& line, Placement& object) {
    const Vector2 offset{line.Setting("dx", -7), line.Setting("dy", 1)};
    // dx and dy count from the trigger, but the component gets a point in the level: a trigger at
    // (40, 3) with an offset of (-7, 1) gives (33, 4). The position must therefore be final before
    // this runs.
    Set(object, "MediumBossSpawnTrigger", R"("BossSpawnPosition":{0})", JsonPoint(object.Position + offset));
}

// The order is a template parameter because Configure is a plain function pointer and cannot carry
// a value along. Four words can so share Level/BossZone and differ only in the option they write.
template <BossOrder Order>
void ReadBossZone(Line& line, Placement& object) {
    // Only Jump reads a force from the line. The other orders write 0 and leave that setting
    // unread.
    Set(object, "MediumBossBehaviourModifier", R"("SelectedModifyOption":{0},"FloatValue":{1})", Order,
        Order == BossOrder::Jump ? line.Setting("force", 8, 1, 30) : 0.0f);
}

// clang-format off
constexpr ElementWord Elements[] = {
    // word            template                     role                lift       reach  settings
    {"start",           "Level/Start",               Role::Start,        SpawnLift, 0.7f},
    {"spawn",           "Level/CustomSpawn",         Role::Other,        SpawnLift, 0.7f},
    {"end",             "Level/EndGate",             Role::End,          1.5f,      2.5f},
    {"tree",            "Level/TreeOfLight",         Role::Checkpoint,   0,         1.5f},
    {"alert",           "Level/TapAlert",            Role::Interruption, 0,         0},
    {"hint",            "Level/Hint",                Role::Other,        0.9f,      0.8f,  ReadHint},

    {"orb",             "Level/Orb",                 Role::Orb,          0.6f,      0},
    {"box",             "Level/RewardBox",           Role::Interruption, 0,         0.7f,  ReadBox},
    {"flower",          "Level/Flower",              Role::Other,        0,         0.4f},
    {"mushroom",        "Level/Mushroom",            Role::Other,        0,         0.8f},
    {"light-blast",     "Level/AbilityLightBlast",   Role::Interruption, 0,         1.2f},
    {"double-jump",     "Level/AbilityDoubleJump",   Role::Interruption, 0,         1.2f},
    {"long-jump",       "Level/AbilityLongJump",     Role::Interruption, 0,         1.2f},
    {"glide",           "Level/AbilityGlide",        Role::Interruption, 0,         1.2f},
    {"dash",            "Level/AbilityDash",         Role::Interruption, 0,         1.2f},

    {"darkness",        "Level/Darkness",            Role::Lethal,       0,         0.7f},
    {"wide-darkness",   "Level/DarknessWide",        Role::Lethal,       0,         1.5f},
    {"destroyable",     "Level/DestroyableDarkness", Role::Lethal,       0,         0.7f,  ReadHits},
    {"moving-darkness", "Level/MovingDarkness",      Role::MovingLethal, 2,         0.7f,  ReadMotion},

    {"jump-flower",     "Level/JumpFlower",          Role::Other,        0.3f,      1.1f,  ReadJumpFlower},
    {"dandelion",       "Level/Dandelion",           Role::Other,        1.2f,      1.3f},
    {"bubble-flower",   "Level/BubbleFlower",        Role::Other,        0,         0.9f,  ReadBubbleFlower},
    {"teleport-flower", "Level/TeleportFlower",      Role::Teleport,     1,         1},
    {"portal",          "Level/Portal",              Role::Portal,       1.2f,      1.2f,  ReadPortal},
    {"moving-platform", "Level/MovingPlatform",      Role::Other,        2,         2,     ReadMotion},
    {"windmill",        "Level/Windmill",            Role::Other,        4,         2},
    {"free-windmill",   "Level/FreeWindmill",        Role::Other,        4,         2},

    {"boss",            "Level/BossSpawn",           Role::BossSpawn,    0,         0,     ReadBossSpawn},
    {"boss-exit",       "Level/BossExit",            Role::BossExit,     0,         0},
    {"boss-throw",      "Level/BossZone",            Role::Other,        0,         0,     ReadBossZone<BossOrder::Throw>},
    {"boss-left-arm",   "Level/BossZone",            Role::Other,        0,         0,     ReadBossZone<BossOrder::LeftArm>},
    {"boss-right-arm",  "Level/BossZone",            Role::Other,        0,         0,     ReadBossZone<BossOrder::RightArm>},
    {"boss-jump",       "Level/BossZone",            Role::BossJump,     0,         0,     ReadBossZone<BossOrder::Jump>},
};
// clang-format on

} // namespace

// Compares whole words, with case, from the top of the table. The entry lives as long as the
// program, so the pointer may be kept. Configure is null for words without settings of their own,
// such as orb, and must be checked before a call.
const ElementWord* FindElement(std::string_view word) {
    const auto found = std::ranges::find(Elements, word, &ElementWord::Word);
    return found == std::end(Elements) ? nullptr : found;
}

} // namespace Sylva::Levels
