/*
 * Searches and edits the object tree through its transforms. Upward searches share FindUpwards,
 * which climbs by ParentOf until the given test passes. Downward ones loop over
 * IterateTransformRecursive, so they meet the starting transform first.
 */
#include "framework/utilities/scene/SceneObjectExtension.h"

#include "engine/base/Format.h"
#include "framework/utilities/codegenerator/TypeExtension.h"
#include "framework/utilities/scene/TransformExtension.h"

namespace Zeph::Extensions::SceneObjectExtension {
namespace {

using TransformExtension::IterateTransformRecursive;

bool Has(const SceneObject& object, const TypeInfo& type) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        return TypeExtension::IsAssignableTo(component->Type().Info(), type);
    });
}

// Tests the starting object as well and ends in null past the root. The null check comes first, so
// match gets a real object.
template <class Predicate>
SceneObject* FindUpwards(SceneObject* object, Predicate match) {
    while (object && !match(*object)) {
        object = ParentOf(*object);
    }
    return object;
}

} // namespace

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

SceneObject& GetRootSceneObject(const SceneObject& object) {
    // The climb ends at an object without a parent, so the result is not null.
    return *FindUpwards(&object.GetTransform().GetSceneObject(), [](SceneObject& each) { return !ParentOf(each); });
}

int Depth(const SceneObject& object, int count) {
    const SceneObject* parent = ParentOf(object);
    // Two levels below the root, a count of 0 becomes 2, then 4.
    return parent ? Depth(*parent, count + 2) : count;
}

void ForEach(Transform& transform, const std::function<void(Transform&)>& action) {
    for (const Ref<Transform>& each : IterateTransformRecursive(transform)) {
        action(*each);
    }
}

void SetLayerRecursively(Ref<SceneObject> object, int newLayer) {
    if (object) ForEach(object->GetTransform(), [=](Transform& each) { each.GetSceneObject().Layer = newLayer; });
}

Transform* GetFirstChildByNameRecursive(Transform& transform, std::string_view childName) {
    // A match deep under the first child wins over a second direct child.
    for (const Ref<Transform>& each : IterateTransformRecursive(transform)) {
        if (each->Name() == childName) return each.Get();
    }
    return nullptr;
}

SceneObject* FindParentOfType(const SceneObject& object, const TypeInfo& type) {
    return FindUpwards(ParentOf(object), [&](SceneObject& each) { return Has(each, type); });
}

SceneObject* FindSceneObjectParentOfType(SceneObject& object, const TypeInfo& type) {
    if (Has(object, type)) return &object;
    // Looks one step ahead: in the chain A, B, C with the type on A, a call for C tests B, then A,
    // and returns B. A root has no parent to test, so the climb runs on to null.
    return FindUpwards(&object, [&](SceneObject& each) { return ParentOf(each) && Has(*ParentOf(each), type); });
}

SceneObject& FindParentWithName(SceneObject& object, std::string_view name) {
    SceneObject* found = FindUpwards(&object, [&](SceneObject& each) { return each.Name.find(name) != name.npos; });
    if (!found) throw std::runtime_error(Format("No {0}found in parents name. {1}", name, object.Name));
    return *found;
}

void TryDestroyComponent(const SceneObject&, Ref<Component> component) {
    if (component) Destroy(*component);
}

} // namespace Zeph::Extensions::SceneObjectExtension
