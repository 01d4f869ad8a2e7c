#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"

namespace Engine {

/// The one place that speaks OpenGL ES.
class Device {
public:
    static Device& Get();

    Device();

    /// Draws into the framebuffer of the current context.
    void Draw(const DrawList& list);
    /// Draws into memory, with a context of its own unless a window has been drawn to.
    Screenshot Capture(const DrawList& list);
    /// Needs no device: a texture may go after the device that drew it.
    static void Release(const Texture& texture);
    void Shutdown();

private:
    /// Shading is most of a software renderer's work, so each batch gets a program with only the features it needs.
    enum Feature : unsigned { Textured = 1, Meshed = 2, Eroded = 4, FeatureSets = 8 };

    static void DismissPages();
    void UploadTextures(const DrawList& list);
    void Upload(const Texture& texture);
    unsigned UseProgramFor(const DrawList::Batch& batch);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
    void DrawMesh(const View& view, const DrawList::MeshCall& call, unsigned program);

    bool hasContext = false;
    std::array<unsigned, FeatureSets> programs{};
};

} // namespace Engine
