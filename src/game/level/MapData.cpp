/*
 * Names the fields under which levels are stored as JSON, for reading and writing alike. Existing
 * files depend on these names, so renaming one needs the files changed too.
 */
#include "game/level/MapData.h"

namespace Sylva {

void SerializedTemplateValue::Describe(Fields<SerializedTemplateValue>& fields) {
    fields.Add("TypeName", &SerializedTemplateValue::TypeName);
    // Stored as a string, so the component's own JSON stays unparsed until `DeserializeJson`
    // receives it.
    fields.Add("JsonValue", &SerializedTemplateValue::JsonValue);
}

void MapObject::Describe(Fields<MapObject>& fields) {
    fields.Add("Position", &MapObject::Position);
    fields.Add("GUID", &MapObject::GUID);
    fields.Add("CustomName", &MapObject::CustomName);
    fields.Add("Rotation", &MapObject::Rotation);
    fields.Add("Scale", &MapObject::Scale);
    fields.Add("Layer", &MapObject::Layer);
    fields.Add("Path", &MapObject::Path);
    fields.Add("SerializedValues", &MapObject::SerializedValues);
}

void MapData::Describe(Fields<MapData>& fields) {
    fields.Add("ID", &MapData::ID);
    fields.Add("Objects", &MapData::Objects);
    fields.Add("CamPath", &MapData::CamPath);
}

} // namespace Sylva
