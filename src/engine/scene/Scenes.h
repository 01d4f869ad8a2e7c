#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

/// The loaded scenes. Scene NAME is read from the resource "Scenes/NAME.json".
namespace Engine::Scenes {

/// The names by build index.
void SetTable(std::vector<std::string> names);

/// Loads it beside the others at the end of the frame. Throws at once for an unknown scene; a broken one fails the
/// task.
Task<> LoadAdditive(std::string_view name);
Task<> LoadAdditive(int buildIndex);
/// Loads it at once and makes it the active scene: the way into the first scene.
Scene& LoadNow(std::string_view name);
/// Destroys the oldest scene of that name, with its objects, at the end of the frame.
Task<> Unload(std::string_view name);

/// Raised when a scene has loaded and its objects are awake.
Event<Scene&>& Loaded();

/// The scene that new objects join. While no other is loaded, that is the lasting scene.
Scene& Active();
void SetActive(Scene& scene);

/// Null unless such a scene is loaded.
Scene* Find(std::string_view name);
Scene* Find(int buildIndex);

/// Moves the object's root into the lasting scene, which is never unloaded.
void DontDestroyOnLoad(SceneObject& object);

/// The lasting scene, then the others in the order they were loaded.
const std::vector<std::unique_ptr<Scene>>& All();

/// Every T on an active object of any scene.
template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> all;
    for (const auto& scene : All()) {
        for (const auto& root : scene->Roots()) {
            root->ForEachComponentInChildren<T>(includeInactive, [&all](T& found) { all.push_back(&found); });
        }
    }
    return all;
}

/// The first active object of that name in any scene, or null.
SceneObject* FindObject(std::string_view name);

// For the frame loop.

void ApplyChanges();
/// Destroys every object of every scene.
void Clear();

} // namespace Engine::Scenes
