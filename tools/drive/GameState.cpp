/*
 * Turns the running game into named values that a script can test or print. A table pairs each
 * name with a small function that reads the value at the moment of asking. ReadField looks up one
 * entry, and DescribeState walks through the table to build the JSON. The controls differ between
 * the two: a test sees their names alone, while the JSON also gives their places.
 */
#include "drive/GameState.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "game/app/AppController.h"
#include "game/heroine/PlayerController.h"
#include "game/save/SylvaDataController.h"

namespace Sylva::Drive {
namespace {

struct Heroine {
    Vector2 Position{0};
    Vector2 Velocity{0};
    bool IsLanded = false;
    bool IsDead = false;
    int Health = 0;
};

Heroine CurrentHeroine() {
    const Ref<PlayerController> player = PlayerController::currentPlayer;
    // The defaults of the struct stand in when there is no player.
    if (!player) return {};
    // The values follow the order of the fields in Heroine, so a change of order there must be
    // repeated here.
    return {player->GetTransform().Position(), player->Body().Velocity(), player->IsLanded(), player->IsDead(),
            player->CurrentHealth};
}

// FieldValue has no integer type, so counts are widened to double here before they go into it.
FieldValue Number(double value) {
    return value;
}

/// The save's numbers are 0 until the game itself has read it.
FieldValue Saved(int (*read)()) {
    // The reader is not called at all before the save has been read. It is a plain function
    // pointer, so a lambda passed here cannot capture; the one for the stars asks for the current
    // level itself.
    return Number(SylvaDataController::HasCurrentData() ? read() : 0);
}

Names ControlNames() {
    Names names;
    for (const PressableControl& control : PressableControls()) {
        names.push_back(control.Name);
    }
    return names;
}

struct Field {
    std::string_view Name;
    FieldValue (*Read)();
};

// The order here is the order of the members in the JSON. An entry added to this table can be
// tested by scripts and is printed too.
constexpr Field AllFields[] = {
    {"frame", [] { return Number(Time::FrameCount()); }},
    {"scene", [] { return FieldValue(Scenes::Active().Name()); }},
    {"loading", [] { return FieldValue(LoadingHandler::IsLoading()); }},
    {"level", [] { return Number(AppController::Instance().CurrentLevel); }},
    {"x", [] { return Number(CurrentHeroine().Position.x); }},
    {"y", [] { return Number(CurrentHeroine().Position.y); }},
    {"vx", [] { return Number(CurrentHeroine().Velocity.x); }},
    {"vy", [] { return Number(CurrentHeroine().Velocity.y); }},
    {"landed", [] { return FieldValue(CurrentHeroine().IsLanded); }},
    {"dead", [] { return FieldValue(CurrentHeroine().IsDead); }},
    {"health", [] { return Number(CurrentHeroine().Health); }},
    {"deaths", [] { return Saved(SylvaDataController::GetTotalDeathCount); }},
    {"light", [] { return Saved(SylvaDataController::GetTotalLight); }},
    {"lives", [] { return Saved(SylvaDataController::GetTotalLives); }},
    {"completed", [] { return Saved(SylvaDataController::GetCompletedLevels); }},
    {"stars",
     [] { return Saved([] { return SylvaDataController::GetStars(AppController::Instance().CurrentLevel); }); }},
    {"totalStars", [] { return Saved(SylvaDataController::GetTotalStars); }},
    {"timeScale", [] { return Number(Time::TimeScale()); }},
    {"errors", [] { return Number(Log::ErrorCount()); }},
    {"screens", [] { return FieldValue(OpenScreens()); }},
    {"controls", [] { return FieldValue(ControlNames()); }},
};

/// Three decimals are plenty for a person to read.
std::string NumberAsJson(double value) {
    constexpr double Precision = 1000;
    // JSON can write neither infinity nor a value that is not a number.
    if (!std::isfinite(value)) return "null";
    // 1.23456 becomes 1234.56, then 1235, then 1.235.
    const double rounded = std::round(value * Precision) / Precision;
    // A value that is whole after rounding is written as an integer: 2.0004 becomes 2. A tiny
    // negative such as -0.0001 rounds to minus zero and comes out as 0.
    return rounded == std::trunc(rounded) ? ToText(std::llround(rounded)) : ToText(rounded);
}

std::string ControlsAsJson() {
    std::string items;
    for (const PressableControl& control : PressableControls()) {
        // Scripts give their points from the top left, so a place printed here can be used in a
        // tap as it stands.
        const Vector2 place = FlipY(control.Position);
        if (!items.empty()) items += ',';
        items +=
            Format(R"({{"name":{0},"x":{1},"y":{2}}})", ToJson(control.Name), RoundToInt(place.x), RoundToInt(place.y));
    }
    return '[' + items + ']';
}

std::string AsJson(const Field& field) {
    // Caught before the general path, because reading this field would yield the names without the
    // places.
    if (field.Name == "controls") return ControlsAsJson();
    const FieldValue value = field.Read();
    // Numbers are taken out first to get their rounding. The visitor is still compiled for double,
    // so ToJson must accept one although none reaches it.
    if (const double* number = std::get_if<double>(&value)) return NumberAsJson(*number);
    return std::visit([](const auto& other) { return ToJson(other); }, value);
}

} // namespace

// A screen is a behaviour on an active object that lies directly on a canvas, among the parts that give it its look.
Names OpenScreens() {
    Names screens;
    for (const Canvas* canvas : Canvas::AllEnabled()) {
        // A nested canvas is skipped, so what lies on it is not taken for a screen of its own.
        if (!canvas->IsRootCanvas()) continue;
        for (const auto& child : canvas->GetSceneObject().Children()) {
            if (!child->IsActiveSelf()) continue;
            for (const auto& component : child->Components()) {
                const std::string_view name = component->Type().Info().Name;
                // The class name alone tells a screen from the parts of its look: it ends with
                // Controller, or has GUI anywhere in it. An object with two such components adds
                // two names, and names are not made unique.
                if (name.ends_with("Controller") || name.find("GUI") != name.npos) screens.emplace_back(name);
            }
        }
    }
    return screens;
}

FieldValue ReadField(std::string_view name) {
    // The whole name must match, in upper and lower case too.
    const Field* field = std::ranges::find(AllFields, name, &Field::Name);
    if (field == std::end(AllFields)) throw std::invalid_argument(Format("there is no field \"{0}\"", name));
    return field->Read();
}

std::string DescribeState() {
    std::string members;
    for (const Field& field : AllFields) {
        // The comma comes before every member but the first. The names go in without escaping, so
        // those in the table must need none.
        members += Format("{0}\"{1}\":{2}", members.empty() ? "" : ",", field.Name, AsJson(field));
    }
    return '{' + members + '}';
}

Vector2 FlipY(Vector2 position) {
    // The same formula serves both directions: at a height of 600, a y of 100 becomes 500, and 500
    // becomes 100 again. It uses the screen's size at the time of the call.
    return {position.x, Screen::Size().y - position.y};
}

} // namespace Sylva::Drive
