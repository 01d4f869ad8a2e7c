#pragma once

#include "engine/animation/Animation.h"
#include "framework/Zeph.h"

/// Waiting for clips, and skipping to their ends.
namespace Zeph::AnimationExtension {

/// Waits one frame, and then for as long as anything plays.
Routine Wait(Ref<Animation> animation);

/// Queues the clip behind whatever plays, and waits until all has ended.
Routine WhilePlaying(Ref<Animation> animation, std::string animationName);

/// Stops everything and leaves the objects in the clip's last pose. False, with nothing changed, for an unknown clip.
bool SampleEnd(Animation& animation, std::string_view animationName);

} // namespace Zeph::AnimationExtension
