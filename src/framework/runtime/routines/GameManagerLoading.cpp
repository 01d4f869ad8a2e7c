/*
 * Starts scene switches by raising the started event, recording the request in `Statics()` and
 * running a loading routine, in that order. The record is what lets `ReloadLevel` repeat a switch
 * to several scenes. The other functions are steps of a switch, which tell listeners how far it
 * has come and reset time between scenes.
 */
#include "framework/runtime/routines/GameManager.h"

#include "engine/assets/Resources.h"
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "framework/runtime/routines/RoutineHandler.h"

namespace Zeph {
namespace {

struct LoadEvents {
    Event<> started;
    Event<> beforeLoaded;
    Event<int> unloaded;
    Event<int> activated;
    Event<int> loaded;
};

} // namespace

void GameManager::LoadLevel(int id) {
    OnLevelLoadStarted()();
    LoadWithID(id);
}

void GameManager::LoadWithID(int id) {
    // The ID and the name of a single request exclude each other. The lists for several scenes are
    // left as they were, since `IsMultiple` tells which kind counts.
    Statics().NextScene.reset();
    Statics().NextSceneID = id;
    Statics().IsMultiple = false;
    RoutineHandler::Run(LoadingHandler::LoadingRoutine(id));
}

void GameManager::LoadLevel(std::string name) {
    OnLevelLoadStarted()();
    LoadWithName(std::move(name));
}

void GameManager::LoadWithName(std::string name) {
    // Copied here, since the name itself is moved into the routine below.
    Statics().NextScene = name;
    Statics().NextSceneID = -1;
    Statics().IsMultiple = false;
    RoutineHandler::Run(LoadingHandler::LoadingRoutine(std::move(name)));
}

void GameManager::LoadLevel(std::vector<int> ids) {
    OnLevelLoadStarted()();
    LoadWithIDs(std::move(ids));
}

void GameManager::LoadWithIDs(std::vector<int> ids) {
    Statics().NextScenes.reset();
    Statics().NextScenesID = ids;
    Statics().IsMultiple = true;
    RoutineHandler::Run(LoadingHandler::LoadingRoutine(ids));
}

void GameManager::LoadLevel(std::vector<std::string> names) {
    OnLevelLoadStarted()();
    LoadWithNames(std::move(names));
}

void GameManager::LoadWithNames(std::vector<std::string> names) {
    Statics().NextScenesID.reset();
    Statics().NextScenes = names;
    Statics().IsMultiple = true;
    RoutineHandler::Run(LoadingHandler::LoadingRoutine(std::move(names)));
}

void GameManager::ReloadLevel() {
    // After a single request, the scene that is active now is loaded again, whatever was requested
    // last.
    if (!Statics().IsMultiple) return LoadLevel(Scenes::Active().Name());
    if (Statics().NextScenes) return LoadLevel(*Statics().NextScenes);
    // Set whenever `NextScenes` is unset here, because each list loader fills one of the two and
    // clears the other.
    LoadLevel(Statics().NextScenesID.value());
}

// The listeners below are told inside a switch, which one that throws must not bring to a halt.

void GameManager::HandleInterfaces() {
    Guarded(OnBeforeLevelLoaded());
}

void GameManager::BetweenSceneLoad(bool /*saveStorageManager*/) {
    HandleInterfaces();
    Resources::ReleaseUnused();
    // Comes last, so that factors the listeners above put into the table are cleared too.
    SetDefault();
}

void GameManager::OnSceneUnloaded(int sceneIndex) {
    Guarded([sceneIndex] { OnSceneUnloadedListeners()(sceneIndex); });
}

void GameManager::OnSceneActivated(int buildIndex) {
    Guarded([buildIndex] { OnSceneActivatedListeners()(buildIndex); });
}

void GameManager::OnSceneLoaded(int sceneIndex) {
    Guarded([sceneIndex] { OnSceneLoadedListeners()(sceneIndex); });
}

Event<>& GameManager::OnLevelLoadStarted() {
    return Lasting<LoadEvents>().started;
}

Event<>& GameManager::OnBeforeLevelLoaded() {
    return Lasting<LoadEvents>().beforeLoaded;
}

Event<int>& GameManager::OnSceneUnloadedListeners() {
    return Lasting<LoadEvents>().unloaded;
}

Event<int>& GameManager::OnSceneActivatedListeners() {
    return Lasting<LoadEvents>().activated;
}

Event<int>& GameManager::OnSceneLoadedListeners() {
    return Lasting<LoadEvents>().loaded;
}

} // namespace Zeph
