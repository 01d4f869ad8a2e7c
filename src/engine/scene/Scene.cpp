/*
 * Constructs a scene from its values and destroys it where SceneObject is a complete type.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex, bool isLive)
    : name(std::move(name)), buildIndex(buildIndex), isLive(isLive) {}

Scene::~Scene() = default;

} // namespace Engine
