#pragma once

#include "engine/animation/Animation.h"
#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "game/events/Listeners.h"

namespace Sylva {

/// Plays a scene of ready-made animations. A tap anywhere skips the one that is playing.
class StoryController : public BaseBehaviour, public IInputListener {
public:
    void OnPointerPress(int /*touchID*/, Vector3 /*position*/, bool /*isGUIHit*/, float /*timeOfLastClick*/,
                        bool /*isHeldDown*/) override {}
    void OnPointerRelease(int touchID, Vector3 position, bool isGUIHit) override;

protected:
    /// Tells the story and asks for the next scene.
    virtual Routine Tell() = 0;
    /// Ends when the animation does, or is skipped.
    Routine Play(Ref<Animation> animation);

private:
    void Start() override;
    void HandleDisable() override;
    void HandleDestroy() override;

    RoutineHandle play;
    Ref<Animation> currentAnim;
};

/// The story before the first level, shown at each start until it has once been seen to its end.
class IntroController final : public StoryController {
public:
    static constexpr std::string_view TypeName = "IntroController";
    static void Describe(Fields<IntroController>& fields) { fields.Add("IntroAnim", &IntroController::IntroAnim); }

    /// Played in order, each on an object of its own that is active only meanwhile.
    std::vector<Ref<Animation>> IntroAnim;

private:
    Routine Tell() override { return IntroPlay(); }
    Routine IntroPlay();
};

/// The story after the last level.
class OutroController final : public StoryController {
public:
    static constexpr std::string_view TypeName = "OutroController";
    static void Describe(Fields<OutroController>& fields) { fields.Add("OutroAnim", &OutroController::OutroAnim); }

    /// Only the first is played.
    std::vector<Ref<Animation>> OutroAnim;

private:
    Routine Tell() override { return OutroPlay(); }
    Routine OutroPlay();
};

} // namespace Sylva
