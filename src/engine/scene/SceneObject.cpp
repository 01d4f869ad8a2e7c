/*
 * Keeps the tree of objects and components, runs hooks over it and takes it apart. A change to the
 * tree first settles scenes and active flags through Inherit; hooks run afterwards, when Broadcast
 * refreshes each component. Destroy only queues its victim, and FinishDestruction later passes the
 * queue to DestroyImmediate. That runs the last hooks, makes Refs null and parks the memory in a
 * shared Destruction record, which FinishDestruction empties at the end.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

struct Destruction {
    // These are Refs, so an entry that was queued twice, or destroyed by other means in the
    // meantime, reads as null when its turn comes.
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // What has left the tree but may still be pointed to, for example by the receivers of a
    // running Broadcast.
    std::vector<std::unique_ptr<Referable>> remains;
};

/// The receivers of all broadcasts in progress, the innermost last. Shared, so that none allocates.
struct Receivers : std::vector<Component*> {};

} // namespace

template <class Call>
void SceneObject::Broadcast(Call call) {
    Receivers& receivers = Lasting<Receivers>();
    // Each broadcast owns the part of the list from here on. If 3 receivers are listed and the
    // second one starts another broadcast, that one begins at 3, adds its own and cuts the list
    // back to 3 before the outer loop goes on.
    const std::size_t first = receivers.size();
    const auto collect = [&receivers](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.components) {
            receivers.push_back(component.get());
        }
        for (const auto& child : object.children) {
            self(self, *child);
        }
    };
    collect(collect, *this);

    // By index, because a nested broadcast may grow the list and move its storage.
    for (std::size_t i = first; i < receivers.size(); ++i) {
        call(*receivers[i]);
    }
    receivers.resize(first);
}

SceneObject& SceneObject::Create(std::string name) {
    return Create(std::move(name), Scenes::Active());
}

SceneObject& SceneObject::Create(std::string name, Scene& scene, Transform* parent) {
    // With a parent, the parent's scene wins over the one given, since Inherit below takes the
    // scene from it.
    List& siblings = parent ? parent->GetSceneObject().children : scene.roots;
    SceneObject& object = *siblings.emplace_back(new SceneObject);
    object.Name = std::move(name);
    object.scene = &scene;

    // A transform has no hooks, so it stays out of their lists.
    Transform& transform = object.AddComponent<Transform>();
    transform.isDoneWith.set();
    transform.parent = parent;
    // Only now can the object become active: Inherit reads the parent, which has just been set.
    object.Inherit();
    return object;
}

void SceneObject::SetActive(bool active) {
    if (active == isActiveSelf) return;
    isActiveSelf = active;
    // Settles the flags of the whole subtree before the first hook runs, so no hook sees it half
    // switched. Under an inactive parent only the object's own flag changes.
    Inherit();
    RunPendingHooks();
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    if (isDying) throw NullReferenceError("A component cannot be added to a destroyed object.");
    Component& component = *components.emplace_back(type.Create());
    component.sceneObject = this;
    // The front component is the transform, so for the first one added this is the component
    // itself. That is why Create adds the Transform before anything else.
    component.transform = &GetTransform();
    component.type = &type;
    // Comes last, because it may run hooks that use the fields set above.
    component.Refresh();
    return component;
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
    // Compares the addresses of the type descriptions, so a derived type does not match.
    const auto found = std::ranges::find(components, &type, [](const auto& component) { return component->type; });
    return found == components.end() ? nullptr : found->get();
}

void SceneObject::MoveTo(Scene& newScene, Transform* parent) {
    // Checked before anything is detached, so a refusal leaves the tree as it was. The caller must
    // rule out a parent at or below this object, as Transform::SetParent does.
    if (!Identity().IsAlive() || (parent && !parent->Identity().IsAlive())) throw NullReferenceError();
    // Must precede the two assignments below: Detach finds the old list through the old scene and
    // parent, and SiblingList then finds the new one through the new values.
    std::unique_ptr<SceneObject> self = Detach();
    scene = &newScene;
    GetTransform().parent = parent;
    SiblingList().push_back(std::move(self));
    Inherit();
    GetTransform().Invalidate();
}

void SceneObject::RunPendingHooks() {
    Broadcast([](Component& component) { component.Refresh(); });
}

// Must not be called from within a broadcast, whose receivers may be among what is freed here.
void SceneObject::FinishDestruction() {
    Destruction& destruction = Lasting<Destruction>();
    const auto destroyAll = [](auto& doomed) {
        // By index: last hooks may doom more.
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            if (auto* victim = doomed[i].Get()) DestroyImmediate(*victim);
        }
        doomed.clear();
    };
    // Goes round again because the last hooks of an object may doom a component after the
    // component list was cleared.
    while (!destruction.doomedComponents.empty() || !destruction.doomedObjects.empty()) {
        destroyAll(destruction.doomedComponents);
        destroyAll(destruction.doomedObjects);
    }
    destruction.remains.clear();
}

SceneObject::List& SceneObject::SiblingList() const {
    const Transform* const parent = GetTransform().parent;
    return parent ? parent->GetSceneObject().children : scene->roots;
}

SceneObject::List::iterator SceneObject::PlaceAmongSiblings() const {
    // From the back, since the newest objects are the ones that move and go.
    List& siblings = SiblingList();
    const auto found =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& one) { return one.get() == this; });
    if (found == siblings.rend()) throw NullReferenceError();
    // The base of a reverse iterator lies one past its element: for B in A, B, C it is C, and the
    // step back gives B.
    return std::prev(found.base());
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = PlaceAmongSiblings();
    std::unique_ptr<SceneObject> self = std::move(*place);
    SiblingList().erase(place);
    return self;
}

/// Hands the scene and the active state down the hierarchy.
void SceneObject::Inherit() {
    const Transform* const parent = GetTransform().parent;
    if (parent) scene = parent->GetSceneObject().scene;
    // For a root the scene decides, so everything in a scene that is not live stays inactive.
    // Parents are settled before their children, which read this flag.
    isActiveInHierarchy =
        isActiveSelf && !isDying && (parent ? parent->GetSceneObject().isActiveInHierarchy : scene->isLive);
    for (const auto& child : children) {
        child->Inherit();
    }
}

void SceneObject::AnnounceMove() {
    Broadcast([](Component& component) {
        // Tested at the moment of the call, so a component retired by an earlier receiver is
        // passed over.
        if (component.isAwake && !component.isRetired) Guarded([&component] { component.OnParentChanged(); });
    });
    RunPendingHooks();
}

void SceneObject::ExpireAll() {
    isDying = true;
    Expire();
    for (const auto& component : components) {
        component->Expire();
    }
    for (const auto& child : children) {
        child->ExpireAll();
    }
}

void SceneObject::Dismantle() {
    if (isDying) return;
    isDying = true;
    // A dying object counts as inactive, and so does all below it. The refresh that follows
    // therefore lets components react to that before they are retired.
    Inherit();
    RunPendingHooks();
    Broadcast([this](Component& component) {
        // A last hook may take a child out, as when a pooled object is handed back.
        if (component.GetTransform().IsChildOf(GetTransform())) component.Retire();
    });
    // Detached only after the hooks, which still find the object in its place. The record now owns
    // it, so it outlives the rest of this call.
    Lasting<Destruction>().remains.push_back(Detach());
    ExpireAll();
}

void SceneObject::Dismantle(Component& component) {
    if (&component == &GetTransform()) throw std::invalid_argument("An object cannot lose its transform.");
    if (component.isRetired) return;
    component.Retire();
    component.Expire();
    // Looked up after the last hook, which may have changed the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    Lasting<Destruction>().remains.push_back(std::move(*place));
    components.erase(place);
}

void Destroy(SceneObject& object) {
    Lasting<Destruction>().doomedObjects.push_back(object);
}

void Destroy(Component& component) {
    // Refused here too, so that the exception reaches the caller and not the end of the frame.
    if (&component == &component.GetTransform()) throw std::invalid_argument("An object cannot lose its transform.");
    Lasting<Destruction>().doomedComponents.push_back(component);
}

void DestroyImmediate(SceneObject& object) {
    object.Dismantle();
}

void DestroyImmediate(Component& component) {
    component.GetSceneObject().Dismantle(component);
}

} // namespace Engine
