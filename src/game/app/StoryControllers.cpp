#include "game/app/StoryControllers.h"

#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {
namespace {

constexpr int FirstLevel = 1;

/// A story can be over while its own scene is still being uncovered, and a request made then would be dropped.
Wait UntilLoaded() {
    return WaitUntil(std::not_fn(LoadingHandler::IsLoading));
}

} // namespace

void StoryController::Start() {
    EventQueue::InputListeners().Add(this);
    play = RoutineHandler::Run(Tell());
}

void StoryController::HandleDisable() {
    EventQueue::InputListeners().Remove(this);
}

void StoryController::HandleDestroy() {
    // The routine runs on an object that outlasts the scene.
    play.Stop();
}

void StoryController::OnPointerRelease(int /*touchID*/, Vector3 /*position*/, bool /*isGUIHit*/) {
    if (currentAnim && currentAnim->IsPlaying()) currentAnim->Stop();
}

Routine StoryController::Play(Ref<Animation> animation) {
    currentAnim = animation;
    animation->Play();
    while (animation->IsPlaying()) {
        co_await NextFrame();
    }
}

Routine IntroController::IntroPlay() {
    for (const Ref<Animation>& animation : IntroAnim) {
        animation->GetSceneObject().SetActive(true);
        co_await Play(animation);
        co_await NextFrame();
        animation->GetSceneObject().SetActive(false);
    }
    co_await UntilLoaded();
    SylvaDataController::SetIntroSeen(true);
    AppController::Instance().LoadLevel(FirstLevel);
}

Routine OutroController::OutroPlay() {
    if (!OutroAnim.empty()) co_await Play(OutroAnim.front());
    co_await UntilLoaded();
    // Past every level, so that finishing the last one again leads to the menu.
    SylvaDataController::SetCompletedLevels(SylvaData::HighestLevel);
    SylvaDataController::SetOutroSeen(true);
    AppController::Instance().LoadMainMenu();
}

} // namespace Sylva
