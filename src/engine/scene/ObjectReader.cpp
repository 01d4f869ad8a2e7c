/*
 * Turns JSON files into scene objects in two passes. Within ReadFile, Builder first creates the
 * objects and notes each component together with its JSON; ReadAllSettings then fills the fields,
 * when the whole hierarchy stands. Text for a reference or a method call goes to ReadReference or
 * ReadCall, which search outward from the component's object through Resolve. The notes point into
 * the parsed JSON, so both passes must finish inside the build callback.
 */
#include "engine/scene/ObjectReader.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/JsonValue.h"
#include "engine/physics/LayerTable.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/Templates.h"

namespace Engine::ObjectReader {
namespace {

/// The text before and after the first separator.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    // Without a separator the first part is the whole text and the second is empty. Only the first
    // separator counts: "A:B:C" gives "A" and "B:C".
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

template <class Action>
void InContext(std::string_view context, Action&& action) {
    try {
        action();
    } catch (const DataError& error) {
        // Nested calls put the outer place in front, so a wrong field ends up as "file: object:
        // component: field: unknown field". Other exceptions pass unchanged.
        throw DataError(Format("{0}: {1}", context, error.what()));
    }
}

template <class T>
T Read(const JsonValue& json, T value = {}) {
    ReadJson(json, TypeOf<T>(), &value, {.Strict = true});
    return value;
}

/// While a file is read, its roots are the children of a holder.
SceneObject* Resolve(std::string_view reference, SceneObject& from) {
    if (reference == ".") return &from;
    Transform* const parent = from.GetTransform().Parent();
    // Climbs only while the parent has a parent itself, so it stops one below the holder. With
    // holder > A > B, a search from B moves to A and ends there.
    if (reference == "/") return parent && parent->Parent() ? Resolve(reference, parent->GetSceneObject()) : &from;
    // Each step outward searches everything below the next parent, so near objects win over far
    // ones of the same name. The last step, at the holder, reaches the other roots of a scene.
    if (SceneObject* const found = FindBelow(from, reference)) return found;
    return parent ? Resolve(reference, parent->GetSceneObject()) : nullptr;
}

SceneObject& Require(std::string_view reference, SceneObject& from) {
    if (reference.starts_with('@')) return Templates::Get(reference.substr(1));
    if (SceneObject* const found = Resolve(reference, from)) return *found;
    throw DataError(Format("unknown object \"{0}\"", reference));
}

Component& RequireComponent(const SceneObject& object, std::string_view key) {
    if (Component* const found = FindComponent(object, key)) return *found;
    throw DataError(Format("\"{0}\" has no {1}", object.Name, key));
}

void ReadReference(std::string_view text, const TypeInfo& type, void* reference, SceneObject& from) {
    const auto [path, componentKey] = Split(text, ':');
    SceneObject& object = Require(path, from);
    if (!componentKey.empty()) {
        if (type.SetTarget(reference, &RequireComponent(object, componentKey))) return;
    } else {
        // Without a component key the object itself is tried first, then its components in order;
        // the first that the reference type accepts is taken.
        if (type.SetTarget(reference, &object)) return;
        for (const auto& component : object.Components()) {
            if (type.SetTarget(reference, component.get())) return;
        }
    }
    throw DataError(Format("\"{0}\" is no {1}", text, type.Name));
}

MethodCall ReadCall(std::string_view text, SceneObject& from) {
    // "Door:Lock.Open(a.b)" splits into "Door:Lock.Open" and "a.b)", then "Door" and "Lock.Open",
    // then "Lock" and "Open". The bracket comes first so that a colon or a dot in the argument
    // does no harm. The argument ends before its last closing bracket, here as "a.b".
    const auto [head, argument] = Split(text, '(');
    const auto [path, member] = Split(head, ':');
    const auto [componentKey, method] = Split(member, '.');

    Component& target = RequireComponent(Require(path, from), componentKey);
    // Looked up already while reading, so that a misspelt method fails with the file and not at
    // the first call.
    if (!target.Type().Info().FindMethod(method)) throw DataError(Format("unknown method \"{0}\"", member));
    return {target, std::string(method), std::string(argument.substr(0, argument.rfind(')')))};
}

void ReadSettings(Component& component, const JsonValue& json) {
    JsonReadOptions options{.Strict = true};
    // Returning true means that the value has been written here; false leaves it to the ordinary
    // reading.
    options.Intercept = [&component](const JsonValue& text, const TypeInfo& type, void* value) {
        if (!text.IsText()) return false;
        if (type.Kind == TypeKind::Reference) {
            ReadReference(text.Text(), type, value, component.GetSceneObject());
        } else if (&type == &TypeOf<MethodCall>()) {
            *static_cast<MethodCall*>(value) = ReadCall(text.Text(), component.GetSceneObject());
        } else {
            return false;
        }
        return true;
    };

    const TypeInfo& type = component.Type().Info();
    for (const auto& [key, value] : json.Members()) {
        InContext(key, [&, &key = key, &value = value] {
            if (key == "enabled") return component.SetEnabled(value.Flag());
            const FieldInfo* const field = type.FindField(key);
            if (!field) throw DataError("unknown field");
            ReadJson(value, field->Type(), field->In(component.Record()), options);
        });
    }
}

/// Builds the whole hierarchy first and reads the components' fields after, so that references may point anywhere.
class Builder {
public:
    SceneObject& Build(const JsonValue& json, Transform& parent, std::string_view defaultName = "") {
        const JsonValue* const base = json.Find("template");
        SceneObject& object = base ? Instantiate(Templates::Get(base->Text()), &parent)
                                   : SceneObject::Create("", Templates::Store(), &parent);
        // Replaces a name that came with the template, but comes before Apply, so that a "name" in
        // the JSON still wins.
        if (!defaultName.empty()) object.Name = defaultName;
        Apply(json, object);
        return object;
    }

    void ReadAllSettings() const {
        for (const auto& [component, json] : settings) {
            InContext(Format("{0}: {1}", component->Name(), component->Type().Info().Name),
                      [target = component, source = json] { ReadSettings(*target, *source); });
        }
    }

private:
    void Apply(const JsonValue& json, SceneObject& object) {
        // Read ahead of the other keys, so that their errors carry the new name.
        if (const JsonValue* const name = json.Find("name")) object.Name = name->Text();
        for (const JsonValue::Member& member : json.Members()) {
            InContext(object.Name, [&] { Apply(member.Key, member.Value, object); });
        }
    }

    void Apply(std::string_view key, const JsonValue& value, SceneObject& object) {
        Transform& transform = object.GetTransform();
        if (key == "layer") {
            object.Layer = Read<int>(value);
            if (object.Layer < 0 || object.Layer >= LayerCount) throw DataError("there is no such layer");
        } else if (key == "active") {
            object.SetActive(value.Flag());
        } else if (key == "static") {
            object.IsStatic = value.Flag();
        } else if (key == "position") {
            transform.SetLocalPosition(Read<Vector3>(value));
        } else if (key == "scale") {
            // A list is read over a start value of 1, because a z of 0 would flatten an object
            // whose file gives only x and y.
            transform.SetLocalScale(value.IsNumber() ? Vector3(Read<float>(value)) : Read(value, Vector3(1)));
        } else if (key == "angle") {
            transform.SetLocalEulerAngles({0, 0, Read<float>(value)});
        } else if (key == "euler") {
            transform.SetLocalEulerAngles(Read<Vector3>(value));
        } else if (key == "components") {
            AddComponents(value, object);
        } else if (key == "children") {
            for (const JsonValue& child : value.Items()) {
                Build(child, transform);
            }
        } else if (key == "overrides") {
            ApplyOverrides(value, object);
        } else if (key != "name" && key != "template") {
            throw DataError(Format("unknown key \"{0}\"", key));
        }
    }

    void AddComponents(const JsonValue& json, SceneObject& object) {
        for (const auto& [key, fields] : json.Members()) {
            const ComponentType* const type = ComponentTypes::Find(Split(key, '#').first);
            if (!type) throw DataError(Format("unknown component \"{0}\"", key));
            // The number only chooses among components that the object already has. If it has one
            // Type, "Type#2" finds nothing and a second is added; if it has two, the second is
            // changed.
            Component* const inherited = FindComponent(object, key);
            settings.emplace_back(inherited ? inherited : &object.AddComponent(*type), &fields);
        }
    }

    void ApplyOverrides(const JsonValue& json, const SceneObject& object) {
        for (const auto& [path, changes] : json.Members()) {
            SceneObject* const target = FindBelow(object, path);
            if (!target) throw DataError(Format("unknown object \"{0}\"", path));
            // Only Build acts on "template" and Apply passes over it, so without this check the
            // key would be ignored silently.
            if (changes.Find("template")) throw DataError("an override cannot start from another template");
            Apply(changes, *target);
        }
    }

    // In reading order. A component may stand here twice, from its own block and from an override,
    // and the later fields are read over the earlier ones.
    std::vector<std::pair<Component*, const JsonValue*>> settings;
};

/// Parses the file and lets build put its objects under a new holder, which goes again if anything throws.
SceneObject& ReadFile(std::string_view file, const std::function<void(const JsonValue&, Transform&)>& build) {
    SceneObject& holder = SceneObject::Create("", Templates::Store());
    try {
        InContext(file,
                  [&] { build(JsonValue::Parse(Resources::ReadText(file).value_or("")), holder.GetTransform()); });
    } catch (...) {
        DestroyImmediate(holder);
        throw;
    }
    return holder;
}

} // namespace

SceneObject& ReadTemplate(std::string_view file, std::string_view defaultName) {
    SceneObject& holder = ReadFile(file, [defaultName](const JsonValue& json, Transform& parent) {
        Builder builder;
        builder.Build(json, parent, defaultName);
        builder.ReadAllSettings();
    });
    // The single Build call made exactly one child, so front exists. It has to move out before the
    // holder is destroyed, or it would go too.
    SceneObject& root = *holder.Children().front();
    root.MoveTo(Templates::Store(), nullptr);
    DestroyImmediate(holder);
    return root;
}

SceneObject& ReadScene(std::string_view file) {
    return ReadFile(file, [](const JsonValue& json, Transform& parent) {
        const JsonValue* const objects = json.Find("objects");
        if (!objects || json.Members().size() != 1) throw DataError("a scene has the one key \"objects\"");
        // One builder serves all roots, so an object may refer to a root that comes later in the
        // file.
        Builder builder;
        for (const JsonValue& object : objects->Items()) {
            builder.Build(object, parent);
        }
        builder.ReadAllSettings();
    });
}

SceneObject* FindBelow(const SceneObject& object, std::string_view path) {
    // Goes depth first: a match deep inside the first child comes before one directly below the
    // second.
    if (const Transform* const found = object.GetTransform().Find(path)) return &found->GetSceneObject();
    for (const auto& child : object.Children()) {
        if (SceneObject* const found = FindBelow(*child, path)) return found;
    }
    return nullptr;
}

Component* FindComponent(const SceneObject& object, std::string_view key) {
    const auto [typeName, ordinal] = Split(key, '#');
    int left = ordinal.empty() ? 1 : RoundToInt(ParseArgument(ordinal));
    for (const auto& component : object.Components()) {
        // left falls only on a matching type, so "Type#2" goes 2, 1, 0 and returns the second
        // match. An ordinal of 0 falls to -1 and finds nothing.
        if (component->Type().Info().Name == typeName && --left == 0) return component.get();
    }
    return nullptr;
}

} // namespace Engine::ObjectReader
