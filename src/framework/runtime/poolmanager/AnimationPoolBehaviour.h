#pragma once

#include "framework/runtime/poolmanager/BaseBehaviourPoolable.h"

namespace Engine {
class Animation;
}

namespace Zeph {

/// Plays its default clip at every spawn, and despawns when that is over.
class AnimationPoolBehaviour : public BaseBehaviourPoolable {
public:
    static constexpr std::string_view TypeName = "AnimationPoolBehaviour";
    static void Describe(Fields<AnimationPoolBehaviour>& fields);

    void Reset() override;

    /// Seconds that the copy stays beyond the length of its clip.
    float MinDelay = 0;

protected:
    /// The first on the object or its active children.
    Ref<Animation> Animations();
    /// The clip's length, measured once, plus `MinDelay`.
    float MaxDuration();

private:
    Ref<Animation> animations;
    std::optional<float> maxDuration;
};

} // namespace Zeph
