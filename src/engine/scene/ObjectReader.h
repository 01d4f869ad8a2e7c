#pragma once

#include "engine/scene/SceneObject.h"

/// Builds objects from template and scene files, in the template store. A fault throws DataError, which names the file,
/// the object and the field.
///
/// An object is written with these keys, all optional:
///   name, layer, active, static
///   position, scale      [x, y] or [x, y, z]; one number scales all axes
///   angle, euler         degrees about z, or about all three axes
///   components           {"Type": {fields}}; "enabled" is a field of each; a second of one type is "Type#2"
///   children             [objects]
///   template             the path of a template to start from; the other keys then change and extend it
///   overrides            {"Name": object}: changes to objects inside that template
///
/// A reference is "." for the own object, "/" for the root, "@Path" for another template, or a name or a path of names,
/// which is looked for below the own object first and then further and further out. ":Type" may follow it.
namespace Engine::ObjectReader {

SceneObject& ReadTemplate(std::string_view file, std::string_view defaultName);
/// Reads {"objects": [...]} as the children of one holder.
SceneObject& ReadScene(std::string_view file);

/// The descendant at a path of names that may begin at any depth; null when there is none.
SceneObject* FindBelow(const SceneObject& object, std::string_view path);
/// The component that "Type" or "Type#2" names; null when the object has none.
Component* FindComponent(const SceneObject& object, std::string_view key);

} // namespace Engine::ObjectReader
