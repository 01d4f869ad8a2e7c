#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine {

/// A way from one state of an animator to another. A state is the name of a clip.
struct AnimatorTransition {
    static constexpr std::string_view TypeName = "AnimatorTransition";
    static void Describe(Fields<AnimatorTransition>& fields);

    /// Empty for every state.
    std::vector<std::string> From;
    std::string To;
    /// The parameter that must be set; empty for none.
    std::string When;
    /// Waits until the current clip has played through once.
    bool AtEnd = false;
    float FadeSeconds = 0.1f;
};

/// A state machine. The first transition that applies wins; if it leads to the current state, only a trigger restarts
/// it.
struct AnimatorLayer {
    static constexpr std::string_view TypeName = "AnimatorLayer";
    static void Describe(Fields<AnimatorLayer>& fields);

    std::string Initial;
    std::vector<AnimatorTransition> Transitions;
};

/// Chooses and cross-fades clips by named parameters. Each layer overrides the fields that its clip has tracks for.
/// It starts from its initial states whenever it is enabled; the parameters stay as they were.
class Animator final : public ClipPlayer {
public:
    static constexpr std::string_view TypeName = "Animator";
    static void Describe(Fields<Animator>& fields);

    /// The id of a parameter; never 0.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        }
        return static_cast<int>(hash | 1);
    }

    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    /// A trigger stays set until a transition takes it.
    void SetTrigger(int id);

    bool IsInState(int layer, std::string_view name) const;
    void Check() override;

    std::vector<AnimatorLayer> Layers;

private:
    struct Parameter {
        int id;
        bool isTrigger;
    };

    /// A fade plays the new clip from the first moment, plus a shrinking share of how far the old pose was from it.
    struct Playback {
        const AnimationClip* clip = nullptr;
        float time = 0;
        Pose fadeOffsets;
        float fadeSeconds = 0;
    };

    void OnEnable() override;
    bool Advance(float seconds) override;
    const AnimationClip& RequireClip(std::string_view name) const;
    const AnimatorTransition* TakeTransition(const AnimatorLayer& layer, const Playback& playback);
    void CrossFade(Playback& playback, const AnimatorTransition& transition);
    void Evaluate(Pose& target, const Playback& playback) const;

    /// Only those that are set.
    std::vector<Parameter> parameters;
    std::vector<Playback> playbacks;
    Pose pose;
    Pose outgoing;
};

} // namespace Engine
