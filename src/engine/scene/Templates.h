#pragma once

#include "engine/scene/SceneObject.h"

/// Objects that are never active themselves, and are there to be copied with Instantiate.
namespace Engine::Templates {

/// The template read from the resource "Templates/PATH.json", kept for the rest of the run. Null when there is no such
/// file; throws DataError for a broken one.
SceneObject* Find(std::string_view path);
/// As Find, but a missing template throws too.
SceneObject& Get(std::string_view path);

/// The scene that holds the templates, and any object that is still being built.
Scene& Store();

} // namespace Engine::Templates
