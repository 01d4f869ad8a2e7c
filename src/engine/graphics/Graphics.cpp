/*
 * Takes a frame from the camera to the device. `Update` stores the view in a lasting frame, and
 * `Prepare` fills that frame's list from it, the stage first and the overlay after. `Draw` relies
 * on the last `Update`, while `Capture` runs one itself.
 */
#include "engine/graphics/Graphics.h"

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Parallax.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RendererGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

#include <stb/stb_image_write.h>

namespace Engine {
namespace {

struct Frame {
    View Seen;
    DrawList List;
};

} // namespace

void Screenshot::SavePng(const std::string& path) const {
    // The pixel size doubles as the number of channels, and a stride of 0 means that the rows
    // follow each other without gaps.
    if (!stbi_write_png(path.c_str(), Width, Height, sizeof(Color32), Pixels.data(), 0)) {
        throw std::runtime_error("Cannot write " + path);
    }
}

void Graphics::Update() {
    View& view = Lasting<Frame>().Seen;
    const Ref<Camera> camera = Camera::Main();
    const bool enabled = camera && camera->IsEnabled();
    if (enabled) {
        // The listeners run before the view is taken, so a camera they move is seen from its new
        // place in this same frame.
        camera->GetSceneObject().ForEachComponent<IPreRenderListener>(
            [](IPreRenderListener& listener) { Guarded([&] { listener.OnPreRender(); }); });
    }
    // The camera is tested again because a listener may have destroyed it; `enabled` still holds
    // the answer from before they ran.
    view = enabled && camera ? View(*camera) : View();
    Stage::Get().Cull(enabled ? &view : nullptr);
}

// The list returned is the lasting one, so the next call overwrites it.
const DrawList& Graphics::Prepare() {
    Frame& frame = Lasting<Frame>();
    frame.List.Restart(frame.Seen);
    Stage::Get().Draw(frame.List);
    Overlay::Paint(frame.List);
    return frame.List;
}

void Graphics::Draw() {
    Device::Get().Draw(Prepare());
}

Screenshot Graphics::Capture() {
    Update();
    return Device::Get().Capture(Prepare());
}

void Graphics::Shutdown() {
    Device::Get().Shutdown();
}

void RegisterGraphicsComponents() {
    ComponentTypes::Register<Camera, SpriteRenderer, RendererGroup, MeshRenderer, Parallax, Sky, ParticleSystem,
                             LineRenderer, TrailRenderer>();
}

} // namespace Engine
