/*
 * Turns a source into its template, takes an entry from the pool filed under the template's name,
 * and places the copy before telling it through Reset. The template map and the pool map live
 * together in one lasting Caches object. ClearCache empties the pools but leaves the template map
 * alone.
 */
#include "framework/runtime/poolmanager/PoolManagement.h"

#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "framework/runtime/poolmanager/SceneObjectPool.h"

namespace Zeph::PoolManagement::ObjectPool {
namespace {

struct Caches {
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    std::map<std::string, SimpleSceneObjectPool> pools;
};

// The first request for a name creates its empty pool. Templates with equal names share one pool,
// so templates whose copies must not be mixed need different names.
SimpleSceneObjectPool& PoolOf(const SceneObject& original) {
    return pooledObjects()[original.Name];
}

const SceneObject& RequireTemplate(std::string_view path) {
    if (const SceneObject* found = GetSceneObject(path)) return *found;
    throw DataError(Format("There is no template \"{0}\".", path));
}

SceneObject& SpawnUnder(Source source, Transform* parent, bool keepWorldPose, Vector3 position, Quaternion rotation) {
    const std::shared_ptr<PooledSceneObject> entry = GetPooledSceneObject(source.Template);
    SceneObject& copy = *entry->sceneObject;
    // The parent comes first because the local rotation is relative to it. Position and rotation
    // are overwritten afterwards, so keepWorldPose matters for the copy's scale alone. Reset comes
    // last and finds the copy in its final place.
    copy.GetTransform().SetParent(parent, keepWorldPose);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetLocalRotation(rotation);
    if (!entry->PoolInterface) throw NoPoolEventsError(source.Name);
    entry->PoolInterface->Reset(entry);
    return copy;
}

} // namespace

// Name is a view of the caller's path, which must outlive the source. For a path "fx/Spark" to a
// template called "Spark", a plain copy is named "fx/Spark", while the pool is still filed under
// "Spark".
Source::Source(std::string_view path) : Template(RequireTemplate(path)), Name(path) {}

std::map<std::string, Ref<SceneObject>, std::less<>>& cachedSceneObjects() {
    return Lasting<Caches>().templates;
}

std::map<std::string, SimpleSceneObjectPool>& pooledObjects() {
    return Lasting<Caches>().pools;
}

SceneObject* GetSceneObject(std::string_view path) {
    auto& cache = cachedSceneObjects();
    auto found = cache.find(path);
    // A failed search is stored as null, so the same missing path is not searched for again.
    if (found == cache.end()) found = cache.emplace(path, Templates::Find(path)).first;
    return found->second.Get();
}

SceneObject& Instantiate(Source source) {
    SceneObject& copy = Engine::Instantiate(source.Template);
    copy.Name = source.Name;
    return copy;
}

SceneObject& Instantiate(Source source, Vector3 position, Quaternion rotation) {
    SceneObject& copy = Engine::Instantiate(source.Template, position, rotation);
    copy.Name = source.Name;
    return copy;
}

SceneObject& Spawn(Source source, Vector3 position) {
    return Spawn(source, nullptr, position);
}

SceneObject& Spawn(Source source, Transform* parent, Vector3 position, Quaternion rotation) {
    return SpawnUnder(source, parent, false, position, rotation);
}

SceneObject& SpawnUI(Source source, Transform* parent, Vector3 position, Quaternion rotation) {
    // Checked before an entry is taken, so a rejected template leaves its pool untouched.
    if (!source.Template.GetComponent<RectTransform>()) {
        throw NullReferenceError(Format("\"{0}\" has no RectTransform.", source.Name));
    }
    return SpawnUnder(source, parent, true, position, rotation);
}

void Precache(Source source, int amount) {
    SimpleSceneObjectPool& pool = PoolOf(source.Template);
    // Asked before any copy is taken, so that none is left in use with nobody to give it back.
    if (amount > 0 && !source.Template.GetComponent<IPoolEvents>()) throw NoPoolEventsError(source.Name);
    pool.Precache(source.Template, amount);
}

std::shared_ptr<PooledSceneObject> GetPooledSceneObject(const SceneObject& original) {
    return PoolOf(original).Get(original);
}

void ClearCache() {
    // The emptied pools stay in the map. An entry that somebody still holds can be despawned
    // later: its pool no longer holds it, so it is not sorted back in.
    for (auto& [name, pool] : pooledObjects()) {
        pool.ClearCache();
    }
}

} // namespace Zeph::PoolManagement::ObjectPool
