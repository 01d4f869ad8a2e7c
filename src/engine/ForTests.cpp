#include "engine/ForTests.h"

#include "engine/audio/Audio.h"
#include "engine/base/Lasting.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Scheduler.h"

namespace Engine {

void ForTests::StartAfresh() {
    // Objects first, while all that they let go of on their way out is still there.
    Scenes::Clear();
    Scheduler::Clear();
    Audio::Shutdown();
    Graphics::Shutdown();
    LastingObjects::DestroyAll();
}

} // namespace Engine
