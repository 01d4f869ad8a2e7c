/*
 * Turns level text into the JSON of a map in three stages: read, check, append. Faults found in
 * reading are thrown before the rules are checked, so the rules see only a level that was read
 * whole, and the building only one that keeps them. The order of appending matters, because each
 * object takes its number from the map's size at that moment.
 */
#include "levels/LevelCompiler.h"

#include "engine/base/Json.h"
#include "game/level/MapData.h"
#include "levels/Reader.h"
#include "levels/Rules.h"
#include "levels/Scenery.h"
#include "levels/Terrain.h"

namespace Sylva::Levels {

namespace {

void ThrowIfAny(std::vector<Fault> faults, std::string_view fileName) {
    if (faults.empty()) return;
    // The sort is stable, so faults of one line keep the order they were found in, and a fault
    // repeated straight after itself is still caught by the ends_with test below.
    std::ranges::stable_sort(faults, {}, &Fault::LineNumber);
    std::string message;
    for (const Fault& fault : faults) {
        const std::string line = Format("{0}:{1}: {2}\n", fileName, fault.LineNumber, fault.Text);
        if (!message.ends_with(line)) message += line;
    }
    message.pop_back();
    throw LevelError(message);
}

/// The backdrop rests at the height of the start, and slides as the camera climbs or falls from there.
Placement BackdropOf(const Level& level) {
    // CheckRules has already made sure of exactly one start, so front() has something to return.
    const Vector2 start = level.All(Role::Start).front()->Position;
    if (level.Dawn) return {.Path = level.Regional("Daybreak"), .Position = {*level.Dawn, start.y}};
    return {.Path = level.Regional("Backdrop"), .Position = start};
}

void Append(MapData& map, const Placement& placement) {
    MapObject object;
    object.GUID = Format("{0}-{1}", map.ID, map.Objects.size());
    object.Path = placement.Path;
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    object.CustomName = placement.Name.empty() ? placement.Path.substr(placement.Path.rfind('/') + 1) : placement.Name;
    object.Position = {placement.Position, 0};
    object.Rotation = Euler({0, 0, placement.Angle});
    object.Scale = {placement.Scale, 1};
    for (const auto& [component, json] : placement.Components) {
        object.SerializedValues.push_back({component, json});
    }
    map.Objects.push_back(std::move(object));
}

} // namespace

std::string CompileLevel(std::string_view text, std::string_view fileName, int number, Purpose purpose) {
    std::vector<Fault> faults;
    const Level level = ReadLevel(text, faults);
    ThrowIfAny(std::move(faults), fileName);
    ThrowIfAny(CheckRules(level, purpose), fileName);

    MapData map;
    map.ID = number;
    Append(map, BackdropOf(level));
    for (const Placement& piece : BuildTerrain(level)) {
        Append(map, piece);
    }
    for (const Placement& prop : Dress(level)) {
        Append(map, prop);
    }
    // In the order of the text, which numbers the orbs and the checkpoints.
    for (const Placement& object : level.Objects) {
        Append(map, object);
    }
    // The boss waits, hidden, at its trigger.
    for (const Placement* spawn : level.All(Role::BossSpawn)) {
        Append(map, {.Path = "Level/Boss", .Position = spawn->Position});
    }
    return ToJson(map);
}

} // namespace Sylva::Levels
