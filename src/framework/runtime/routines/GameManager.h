#pragma once

#include "engine/base/Event.h"
#include "engine/base/Lasting.h"
#include "engine/base/Math.h"
#include "engine/tasks/Scheduler.h"
#include "framework/runtime/behaviours/BasicSingleton.h"
#include "framework/runtime/callbackmanager/CallbackReceiver.h"

#include <string>
#include <vector>

namespace Zeph {

/// Owns the program's time and starts its scene switches. Nobody sets the time scale directly: each party puts a
/// numbered factor into one table, and the time scale is their product.
class GameManager final : public BasicSingleton<GameManager>, public CallbackReceiver {
public:
    using Action = std::function<void()>;
    using TimeAction = std::function<void(float)>;
    enum { MID_LERP_TIME_INTERNAL, MID_ON_LERP_TIME_END, MID_SET_PAUSE_MODIFIER, MID_ON_PAUSE_MODIFIER_END };

    static void Init() { Statics().pausedTimeScale = 1; }

    // The factors. The keys 0 and -1 belong to the pause and to bullet time.

    static void AddTimeScaleModifier(int key, float value);
    static void ChangeTimeScaleModifier(int key, float value) { AddTimeScaleModifier(key, value); }
    static void RemoveTimeScaleModifier(int key);
    static std::optional<float> GetTimeScaleModifier(int key);
    static void GetTimeScaleModifier(int key, bool& hasValue, float& value);
    static float CurrentTimeScale();
    static void UpdateTimeScale(float mod = 1);
    /// Removes every factor. A running lerp or bullet time goes on.
    static void SetDefault();
    /// Moves one factor over `delay` seconds of real time and leaves it in the table. A new lerp replaces the old one.
    static void LerpTimeModifier(int id, float from, float to, float delay, Action onFinish = nullptr);

    // The pause.

    static void Pause();
    /// Given a time, fades game time back in over that many seconds.
    static void Resume(float time = -Infinity);
    /// True until a resume fade has ended.
    static bool IsPaused();
    /// The unscaled frame delta, or 0 while paused.
    static float RealUnscaledDeltaTime();
    static Event<>& OnPause();
    static Event<>& OnResume();

    /// Fades to a slow factor and stays there. `BulletTime(1, fadeDuration, 0.0f)` ends it smoothly.
    static void BulletTime(float scale, float fadeDuration, TimeAction action = nullptr, Action onFinish = nullptr);
    /// Fades to a slow factor, holds, and is back at full speed after `duration`. The action hears the time so far.
    static void BulletTime(float scale, float fadeDuration, float duration, TimeAction action = nullptr,
                           Action onFinish = nullptr);

    // Routines that tell the action the time so far, or the time left, in every frame and once more at the end.

    static void FrameEnumerator(float duration, TimeAction action = nullptr);
    static void ScaledFrameEnumerator(float duration, TimeAction action = nullptr);
    static void BackwardFrameEnumerator(float duration, TimeAction action = nullptr);
    static Routine FrameEnumeratorImpl(float duration, TimeAction action = nullptr);
    static Routine ScaledFrameEnumeratorImpl(float duration, TimeAction action = nullptr);
    static Routine BackwardFrameEnumeratorImpl(float duration, TimeAction action = nullptr);

    // Scene switches, which LoadingHandler carries out. The listeners hear build indices.

    static void LoadLevel(int id);
    static void LoadLevel(std::string name);
    static void LoadLevel(std::vector<int> ids);
    static void LoadLevel(std::vector<std::string> names);
    static void ReloadLevel();
    /// The step between the old scene and the new one.
    static void BetweenSceneLoad(bool saveStorageManager = false);
    static void OnSceneUnloaded(int sceneIndex);
    static void OnSceneActivated(int buildIndex);
    static void OnSceneLoaded(int sceneIndex);

    static Event<>& OnLevelLoadStarted();
    static Event<>& OnBeforeLevelLoaded();
    static Event<int>& OnSceneUnloadedListeners();
    static Event<int>& OnSceneActivatedListeners();
    static Event<int>& OnSceneLoadedListeners();

    void OnCallback(int methodID, float time) override;

    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        float pausedTimeScale = 0;
        // The last request, even if it was refused.
        std::optional<std::string> NextScene;
        int NextSceneID = 0;
        std::optional<std::vector<std::string>> NextScenes;
        std::optional<std::vector<int>> NextScenesID;
        bool IsMultiple = false;
    };
    static Static& Statics() { return Engine::Lasting<Static>(); }

    Token LerpTimeInternalToken{this};
    Token SetPauseModifierToken{this};

private:
    static constexpr int MODIFIER_PAUSE = 0;
    static constexpr int MODIFIER_BULLET_TIME = -1;

    static float ConvertTimeScaleToFixeDeltaTime();
    static Routine BulletTimeEnumerator(float startScale, float targetScale, float fadeDuration, float duration,
                                        TimeAction action, Action onFinish);

    static void LoadWithID(int id);
    static void LoadWithName(std::string name);
    static void LoadWithIDs(std::vector<int> ids);
    static void LoadWithNames(std::vector<std::string> names);
    static void HandleInterfaces();

    void LerpTimeInternal(float delta) const;
    void OnLerpTimeEnd();
    static void SetPauseModifier(float delta) { ChangeTimeScaleModifier(MODIFIER_PAUSE, delta); }
    static void OnPauseModifierEnd() { RemoveTimeScaleModifier(MODIFIER_PAUSE); }

    /// A handful of keys at most, so a list serves, and changing it allocates nothing.
    std::vector<std::pair<int, float>> TimeScaleModifiers;
    int LerpTimeID = 0;
    float LerpTimeFrom = 0;
    float LerpTimeTo = 0;
    Action LerpTimeFinishAction;
    RoutineHandle bulletRoutine;
    /// The frame counter of each kind that was started last.
    RoutineHandle frameEnumerator, scaledframeEnumerator, backwardFrameEnumerator;
};

} // namespace Zeph
