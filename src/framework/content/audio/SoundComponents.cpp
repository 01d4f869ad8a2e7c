/*
 * Registers the sound components with ComponentTypes in one call, so callers need not include each
 * component's header.
 */
#include "framework/content/audio/SoundComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/content/audio/AudioManagerPlayer.h"
#include "framework/content/audio/CollisionSound.h"

namespace Zeph {

void RegisterSoundComponents() {
    ComponentTypes::Register<AudioManagerPlayer, AudioSourceComp, CollisionSound>();
}

} // namespace Zeph
