#pragma once

#include "engine/base/Fields.h"
#include "game/Sylva.h"

namespace Engine {
class SceneObject;
}

namespace Sylva {

/// The settings of one component of a level object.
struct SerializedTemplateValue {
    static void Describe(Fields<SerializedTemplateValue>& fields);

    /// One of the names that `SerializableComponentResolver` knows.
    std::string TypeName;
    /// The component's settings record as JSON text.
    std::string JsonValue;
};

/// One object of a level: a template, a place and settings.
struct MapObject {
    static constexpr std::string_view TypeName = "MapObject";
    static void Describe(Fields<MapObject>& fields);

    Vector3 Position;
    /// An entry without one is skipped.
    std::string GUID;
    std::string CustomName;
    Quaternion Rotation;
    Vector3 Scale{1, 1, 1};
    int Layer = 0;
    /// The resource path of the template.
    std::string Path;
    std::vector<SerializedTemplateValue> SerializedValues;

    /// What the loader has made of this entry; not in the file.
    Ref<SceneObject> go;
};

/// What a level file holds.
struct MapData {
    static constexpr std::string_view TypeName = "MapData";
    static void Describe(Fields<MapData>& fields);
    static MapData CreateNew() { return {}; }

    int ID = 0;
    /// In load order, which also numbers the light orbs.
    std::vector<MapObject> Objects;
    std::vector<Vector3> CamPath;
};

} // namespace Sylva

/// The record has a field called TypeName, which must not be taken for the name of its type.
template <>
struct Engine::TypeTraits<Sylva::SerializedTemplateValue> {
    static void Describe(TypeInfo& type) {
        type.Kind = TypeKind::Record;
        type.Name = "SerializedTemplateValue";
        Fields<Sylva::SerializedTemplateValue> fields(type);
        Sylva::SerializedTemplateValue::Describe(fields);
    }
};
