#include "framework/runtime/loadinghandler/LoadingHandler.h"

#include "engine/assets/Resources.h"
#include "framework/runtime/loadinghandler/IPreload.h"
#include "framework/runtime/loadinghandler/PreloadScene.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/runtime/poolmanager/ListPool.h"
#include "framework/runtime/routines/GameManager.h"
#include "framework/runtime/routines/RoutineHandler.h"

// Each step of a switch is a routine of its own: what one throws is logged, and the switch goes on to its end.
namespace Zeph::LoadingHandler {
namespace {

namespace EngineScenes = Engine::Scenes;

struct State {
    std::vector<IPreloadSingleton*> preloadSingletons;
    bool triedLoadPreloadSingletons = false;
    std::vector<std::string> scenes;
    bool isLoading = false;
    /// The scenes of the running switch that are still to be activated; the last one lets the screen finish.
    int scenesToActivate = 0;
};

enum class Activation { AfterPreload, BeforePreload };

std::string_view ResolveLoadingString() {
    return LoadingSceneName;
}

void Report(const Ref<ILoadingGUI>& screen, float progress, std::string_view name) {
    if (screen) screen->OnProgressChanged(progress, name);
}

const std::vector<Ref<SceneObject>>& RootsOf(const Scene& scene) {
    Statics().RootObjectCache.clear();
    for (const auto& root : scene.Roots()) {
        Statics().RootObjectCache.emplace_back(*root);
    }
    return Statics().RootObjectCache;
}

/// Every T in the scene, on inactive objects too, in a list that the caller gives back to its pool.
template <class T>
std::shared_ptr<std::vector<T*>> Collect(const Scene& scene) {
    auto found = ListPool<T*>::Get();
    for (const Ref<SceneObject>& root : RootsOf(scene)) {
        root->ForEachComponentInChildren<T>(true, [&found](T& component) { found->push_back(&component); });
    }
    return found;
}

void PreWarmSingletons(const Scene& scene) {
    const auto singletons = Collect<ISingleton>(scene);
    for (ISingleton* singleton : *singletons) {
        Guarded([singleton] { singleton->PreWarm(); });
    }
    ListPool<ISingleton*>::Release(singletons);
}

Routine Preload(Ref<Scene> scene, Ref<ILoadingGUI> screen) {
    const auto components = Collect<IPreload>(*scene);
    // Shared with the components, which may answer after this routine has failed.
    const auto progress = std::make_shared<PreloadScene>();
    progress->TotalAssets = static_cast<int>(components->size());
    progress->Name = ResolveLoadingString();
    progress->OnProgressChanged = std::bind_front(Report, screen);
    for (IPreload* component : *components) {
        component->AsyncPreload([progress] { progress->OnAsyncCompleted(); });
    }
    ListPool<IPreload*>::Release(components);

    if (progress->TotalAssets == 0) co_await NextFrame();
    while (progress->KeepWaiting()) {
        co_await NextFrame();
    }
}

/// The engine builds a scene within one frame and tells no share of it, so the progress is 0 and then 1.
Routine LoadSceneAdditive(std::string name, Ref<ILoadingGUI> screen) {
    const Task<> load = EngineScenes::LoadAdditive(name);
    while (!load.IsDone()) {
        Report(screen, 0, ResolveLoadingString());
        co_await NextFrame();
    }
    load.Result();
    Report(screen, 1, ResolveLoadingString());
    co_await NextFrame();
}

void Unload(const Scene& scene) {
    EngineScenes::Unload(scene.Name());
    GameManager::OnSceneUnloaded(scene.BuildIndex());
}

void SceneLoaded(const Scene& scene) {
    PreWarmSingletons(scene);
    GameManager::OnSceneActivated(scene.BuildIndex());
}

Routine ActivateSceneRoutine(Ref<Scene> scene) {
    EngineScenes::SetActive(*scene);
    co_await NextFrame();
    SceneLoaded(*scene);
}

/// Brings up the loading screen and takes the old scene away behind it.
Routine Init() {
    const Ref<Scene> previous = EngineScenes::Active();
    Interface = nullptr;
    co_await LoadSceneAdditive(std::string(LoadingSceneName), nullptr);

    const Ref<Scene> loading = EngineScenes::Find(LoadingSceneName);
    for (const Ref<SceneObject>& root : RootsOf(*loading)) {
        if (!Interface) Interface = root->GetComponent<ILoadingGUI>();
    }
    if (Interface) co_await Interface->Initialize();

    co_await ActivateSceneRoutine(loading);
    Unload(*previous);
    co_await Preload(loading, nullptr);
    GameManager::BetweenSceneLoad();
    co_await ProtoSync();
}

Routine FinishScreen() {
    if (Interface) co_await Interface->OnFinish();
}

void OnFinished() {
    if (const Scene* loading = EngineScenes::Find(LoadingSceneName)) Unload(*loading);
    Lasting<State>().isLoading = false;
}

Routine Finishing() {
    co_await FinishScreen();
    OnFinished();
}

/// The screen's finish is a routine of its own, which outlives the switch's.
void Finish() {
    if (Interface) {
        RoutineHandler::Run(Finishing());
    } else {
        OnFinished();
    }
}

void ActiveSceneChanged(Scene& scene) {
    SceneLoaded(scene);
    GameManager::OnSceneLoaded(scene.BuildIndex());
    int& left = Lasting<State>().scenesToActivate;
    if (left > 0 && --left > 0) return;
    Finish();
}

/// Asked before the old scene goes, so that a bad request leaves the game where it was.
bool MayLoad(const std::vector<std::string>& names) {
    if (IsLoading()) {
        ZephLogger::LogError("You already heave a scene loading.");
        return false;
    }
    for (const std::string& name : names) {
        if (Resources::Exists(Format("Scenes/{0}.json", name))) continue;
        ZephLogger::LogError(Format("There is no scene \"{0}\".", name));
        return false;
    }
    return true;
}

Routine Switch(std::vector<std::string> names, Activation activation) {
    if (!MayLoad(names)) co_return;
    Lasting<State>().isLoading = true;
    co_await Init();

    std::vector<Ref<Scene>> loaded;
    for (const std::string& name : names) {
        co_await LoadSceneAdditive(name, Interface);
        const Ref<Scene> scene = EngineScenes::Find(name);
        if (!scene) continue;
        if (activation == Activation::BeforePreload) EngineScenes::SetActive(*scene);
        co_await Preload(scene, Interface);
        loaded.push_back(scene);
    }

    // The switch ends here; the last activation starts the finish.
    std::erase(loaded, nullptr);
    if (loaded.empty()) {
        Finish();
        co_return;
    }
    Lasting<State>().scenesToActivate = static_cast<int>(loaded.size());
    for (const Ref<Scene>& scene : loaded) {
        ActivateScene(*scene);
    }
}

} // namespace

bool IsLoading() {
    return Lasting<State>().isLoading;
}

std::span<IPreloadSingleton* const> IPreloadSingletons() {
    return Lasting<State>().preloadSingletons;
}

void SetIPreloadSingletons(std::vector<IPreloadSingleton*> singletons) {
    Lasting<State>().preloadSingletons = std::move(singletons);
    Lasting<State>().triedLoadPreloadSingletons = true;
}

std::span<const std::string> Scenes() {
    return Lasting<State>().scenes;
}

void SetScenes(std::vector<std::string> names) {
    EngineScenes::SetTable(names);
    Lasting<State>().scenes = std::move(names);
}

Routine LoadingRoutine(int id) {
    return LoadingRoutine(std::vector{id});
}

Routine LoadingRoutine(std::string name) {
    return Switch({std::move(name)}, Activation::BeforePreload);
}

Routine LoadingRoutine(const std::vector<int>& ids) {
    std::vector<std::string> names;
    for (const int id : ids) {
        names.push_back(id >= 0 && id < std::ssize(Scenes()) ? Scenes()[id] : ToText(id));
    }
    return LoadingRoutine(std::move(names));
}

Routine LoadingRoutine(std::vector<std::string> names) {
    return Switch(std::move(names), Activation::AfterPreload);
}

Routine ProtoSync() {
    for (IPreloadSingleton* singleton : IPreloadSingletons()) {
        co_await PreloadSingleton(singleton);
    }
    co_await NextFrame();
}

Routine PreloadSingleton(IPreloadSingleton* singleton) {
    const auto finished = std::make_shared<bool>(false);
    Report(Interface, 0, singleton->Name());
    singleton->AsyncPreload([finished] { *finished = true; });
    while (!*finished) {
        co_await NextFrame();
    }
}

void ActivateScene(Scene& scene) {
    EngineScenes::SetActive(scene);
    // A scene is whole once the engine lists it, so there is no load to wait for.
    ActiveSceneChanged(scene);
}

} // namespace Zeph::LoadingHandler
