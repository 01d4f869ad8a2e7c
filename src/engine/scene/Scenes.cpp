/*
 * Keeps the list of scenes, with the lasting one first, and fills and empties them. LoadAdditive
 * and Unload only queue a change and return its task; ApplyChanges carries the queue out and
 * settles the tasks. Loading reads the objects below a holder, moves them into a new scene as
 * roots and then wakes them. Unloading destroys roots until none is left and then drops the scene.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/ObjectReader.h"

namespace Engine::Scenes {
namespace {

struct Change {
    std::function<void()> apply;
    TaskSource<> done;
};

struct State {
    // FindScene, DontDestroyOnLoad and Clear rely on this scene being at the front.
    State() { scenes.push_back(std::make_unique<Scene>("Lasting", -1)); }

    std::vector<std::string> table;
    std::vector<std::unique_ptr<Scene>> scenes;
    // A Ref, so that it reads as null once the scene is unloaded, and Active falls back to
    // another.
    Ref<Scene> active;
    std::vector<Change> changes;
    Event<Scene&> loaded;
};

State& Current() {
    return Lasting<State>();
}

std::string FileOf(std::string_view name) {
    std::string file = Format("Scenes/{0}.json", name);
    if (!Resources::Exists(file)) throw DataError(Format("There is no scene \"{0}\".", name));
    return file;
}

int BuildIndexOf(std::string_view name) {
    const auto found = std::ranges::find(Current().table, name);
    return found == Current().table.end() ? -1 : static_cast<int>(found - Current().table.begin());
}

Scene& Load(std::string_view name, bool activate) {
    // Read before the scene is listed, so a file that cannot be read adds no scene.
    SceneObject& holder = ObjectReader::ReadScene(FileOf(name));
    Scene& scene = *Current().scenes.emplace_back(std::make_unique<Scene>(std::string(name), BuildIndexOf(name)));
    // Done before any hook runs, so objects that the hooks create without naming a scene join this
    // one.
    if (activate) SetActive(scene);

    // All roots are in place before the first wakes.
    std::vector<SceneObject*> roots;
    // MoveTo takes the child out of the holder, so the front is the next one each time and the
    // order is kept.
    while (!holder.Children().empty()) {
        roots.emplace_back(holder.Children().front().get())->MoveTo(scene, nullptr);
    }
    DestroyImmediate(holder);
    for (SceneObject* root : roots) {
        root->RunPendingHooks();
    }

    Time::ForgiveStall();
    Guarded([&scene] { Loaded()(scene); });
    return scene;
}

void Empty(const Scene& scene) {
    // Taken from the back, where PlaceAmongSiblings begins its search. Roots added by last hooks
    // during the loop are caught as well.
    while (!scene.Roots().empty()) {
        DestroyImmediate(*scene.Roots().back());
    }
    SceneObject::FinishDestruction();
}

void Remove(const Scene& scene) {
    // Last hooks may put new objects into the scene.
    do {
        Empty(scene);
    } while (!scene.Roots().empty());
    // Frees the scene, so the reference must not be used after this.
    std::erase_if(Current().scenes, [&scene](const auto& candidate) { return candidate.get() == &scene; });
}

Task<> AtEndOfFrame(std::function<void()> apply) {
    return Current().changes.emplace_back(Change{std::move(apply), {}}).done.GetTask();
}

template <class Matches>
Scene* FindScene(Matches matches) {
    // Starts after the lasting scene, which can thus be neither found nor unloaded by name. The
    // first match is the oldest.
    const auto found = std::find_if(All().begin() + 1, All().end(), [&](const auto& scene) { return matches(*scene); });
    return found == All().end() ? nullptr : found->get();
}

} // namespace

void SetTable(std::vector<std::string> names) {
    Current().table = std::move(names);
}

Task<> LoadAdditive(std::string_view name) {
    // Called for its exception alone, so that an unknown name fails here and not in the task.
    FileOf(name);
    // Takes a copy of the name, since the caller's text may be gone by the time this runs.
    return AtEndOfFrame([wanted = std::string(name)] { Load(wanted, false); });
}

Task<> LoadAdditive(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(Current().table)) {
        throw DataError(Format("There is no scene {0}.", buildIndex));
    }
    return LoadAdditive(Current().table[buildIndex]);
}

Scene& LoadNow(std::string_view name) {
    return Load(name, true);
}

Task<> Unload(std::string_view name) {
    // The scene is chosen now, not when the change is applied, so one that is still waiting to
    // load is not found. With no match, or when an earlier change has removed the scene, nothing
    // happens and the task succeeds.
    return AtEndOfFrame([scene = Ref(Find(name))] {
        if (scene) Remove(*scene);
    });
}

Event<Scene&>& Loaded() {
    return Current().loaded;
}

Scene& Active() {
    return Current().active ? *Current().active : *All().back();
}

void SetActive(Scene& scene) {
    Current().active = scene;
}

Scene* Find(std::string_view name) {
    return FindScene([name](const Scene& scene) { return scene.Name() == name; });
}

Scene* Find(int buildIndex) {
    return FindScene([buildIndex](const Scene& scene) { return scene.BuildIndex() == buildIndex; });
}

void DontDestroyOnLoad(SceneObject& object) {
    // Climbs to the root first, because a child always shares its parent's scene.
    if (Transform* const parent = object.GetTransform().Parent()) return DontDestroyOnLoad(parent->GetSceneObject());
    Scene& lasting = *All().front();
    if (&object.GetScene() != &lasting) object.MoveTo(lasting, nullptr);
}

const std::vector<std::unique_ptr<Scene>>& All() {
    return Current().scenes;
}

SceneObject* FindObject(std::string_view name) {
    for (const Transform* transform : FindComponents<Transform>()) {
        if (transform->Name() == name) return &transform->GetSceneObject();
    }
    return nullptr;
}

void ApplyChanges() {
    // The queue is taken whole before it is worked off. Changes requested meanwhile go into the
    // new, empty queue and wait for the next call.
    for (const Change& change : std::exchange(Current().changes, {})) {
        try {
            change.apply();
            change.done.SetResult();
        } catch (const std::exception&) {
            // A failure belongs to its own task; the changes after it are still applied.
            change.done.SetFailure(std::current_exception());
        }
    }
}

void Clear() {
    // Dropped first, so nothing that was still waiting is loaded later.
    Current().changes.clear();
    while (All().size() > 1) {
        Remove(*All().back());
    }
    Empty(*All().front());
}

} // namespace Engine::Scenes
