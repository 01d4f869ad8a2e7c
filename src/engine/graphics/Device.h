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
    void Release(const Texture& texture);
    void Shutdown();

private:
    /// Shading is most of a software renderer's work, so each kind of batch gets only what it needs.
    enum class Shader { Plain, Textured, PlainMesh, TexturedMesh, Count };

    void ReleaseIdlePages();
    void UploadTextures(const DrawList& list);
    void Upload(const Texture& texture);
    unsigned Use(Shader shader);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
    void DrawMesh(const View& view, const DrawList::MeshCall& call, unsigned program);

    bool hasContext = false;
    unsigned frame = 1;
    std::array<unsigned, static_cast<std::size_t>(Shader::Count)> programs{};
};

} // namespace Engine
