#pragma once

#include "engine/base/Lasting.h"
#include "engine/scene/Scene.h"
#include "framework/runtime/loadinghandler/ILoadingGUI.h"
#include "framework/runtime/loadinghandler/IPreloadSingleton.h"

#include <span>

/// Switches scenes under the cover of the small scene "Loading". A switch is asked for with `GameManager::LoadLevel`.
namespace Zeph::LoadingHandler {

inline constexpr std::string_view GeneratedTypeName = "LoadingHandlerGenerated";
inline constexpr std::string_view GeneratedFieldName = "IPreloadSingletons";
inline constexpr std::string_view LoadingSceneName = "Loading";
inline constexpr std::string_view LoadingSceneLanguageEntry = "loading";

/// The loading screen of the running switch.
inline Ref<ILoadingGUI> Interface;
/// What this keeps for the process, made again from nothing between tests.
struct Static {
    bool SaveBetweenSceneChange = true;
    /// The root objects of the scene that was searched last; every search fills this one list.
    std::vector<Ref<SceneObject>> RootObjectCache;
};
inline Static& Statics() {
    return Engine::Lasting<Static>();
}

/// True from inside `LoadLevel` until the loading screen has finished.
bool IsLoading();

/// The data loaders that every switch waits for, one after another.
std::span<IPreloadSingleton* const> IPreloadSingletons();
void SetIPreloadSingletons(std::vector<IPreloadSingleton*> singletons);

/// The scene names by build index. Setting them also gives the engine its table.
std::span<const std::string> Scenes();
void SetScenes(std::vector<std::string> names);

// A switch, up to the activation of its scenes; the loading screen's finish then runs as a routine of its own. It is
// refused, with an error, while another runs and when a scene is unknown.
Routine LoadingRoutine(int id);
Routine LoadingRoutine(std::string name);
Routine LoadingRoutine(const std::vector<int>& ids);
Routine LoadingRoutine(std::vector<std::string> names);

/// Preloads all the data loaders.
Routine ProtoSync();
Routine PreloadSingleton(IPreloadSingleton* singleton);

/// Makes the scene active and tells the listeners. The last scene of a switch, or one made active outside a switch,
/// then lets the loading screen finish.
void ActivateScene(Scene& scene);

} // namespace Zeph::LoadingHandler
