#pragma once

#include "framework/runtime/poolmanager/PooledObject.h"

#include <map>

namespace Zeph::PoolManagement {
class SimpleSceneObjectPool;
}

/// Spawns copies of templates and keeps them for reuse, in one pool for each template name. The forms with a type give
/// the copy's first component of that type, or null.
namespace Zeph::PoolManagement::ObjectPool {

/// A template, given as itself or by its resource path. A path without a template throws DataError.
struct Source {
    Source(const SceneObject& original) : Template(original), Name(original.Name) {}
    Source(std::string_view path);
    Source(const char* path) : Source(std::string_view(path)) {}
    Source(const std::string& path) : Source(std::string_view(path)) {}

    const SceneObject& Template;
    /// What a plain copy is called.
    std::string_view Name;
};

inline constexpr Quaternion baseQuaternion{1, 0, 0, 0};

/// The templates by resource path, with null for a path that has none.
std::map<std::string, Ref<SceneObject>, std::less<>>& cachedSceneObjects();
/// The pools by the names of their templates.
std::map<std::string, SimpleSceneObjectPool>& pooledObjects();

/// The template of that path, which is loaded once; null when there is none.
SceneObject* GetSceneObject(std::string_view path);

/// A plain copy, which belongs to no pool.
SceneObject& Instantiate(Source source);
SceneObject& Instantiate(Source source, Vector3 position, Quaternion rotation = baseQuaternion);

/// A pooled copy at a world position, with a rotation relative to its parent. Its `IPoolEvents` hears `Reset`.
SceneObject& Spawn(Source source, Vector3 position);
SceneObject& Spawn(Source source, Transform* parent, Vector3 position, Quaternion rotation = baseQuaternion);
/// As `Spawn`, for a template with a RectTransform; the copy keeps its size in the world when it gets its parent.
SceneObject& SpawnUI(Source source, Transform* parent, Vector3 position, Quaternion rotation);

/// Sees to it that at least that many free copies wait.
void Precache(Source source, int amount);
/// Takes an entry from the template's pool, without placing its copy or telling it.
std::shared_ptr<PooledSceneObject> GetPooledSceneObject(const SceneObject& original);
/// Forgets all copies, as must be done before their scene goes. Templates stay loaded.
void ClearCache();

template <class T>
T* Instantiate(Source source, Vector3 position, Quaternion rotation = baseQuaternion) {
    return Instantiate(source, position, rotation).GetComponent<T>();
}

template <class T>
T* Spawn(Source source, Vector3 position) {
    return Spawn(source, position).GetComponent<T>();
}

template <class T>
T* Spawn(Source source, Transform* parent, Vector3 position, Quaternion rotation = baseQuaternion) {
    return Spawn(source, parent, position, rotation).GetComponent<T>();
}

template <class T>
T* SpawnUI(Source source, Transform* parent, Vector3 position, Quaternion rotation) {
    return SpawnUI(source, parent, position, rotation).GetComponent<T>();
}

} // namespace Zeph::PoolManagement::ObjectPool
