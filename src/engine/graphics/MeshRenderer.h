#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

/// Draws a mesh in one draw call.
class MeshRenderer final : public Renderer {
public:
    static constexpr std::string_view TypeName = "MeshRenderer";
    static void Describe(Fields<MeshRenderer>& fields);

    const Asset<Mesh>& SharedMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> value);
    /// Gives this renderer vertex colours of its own, one a vertex. Channels are clamped to 0 to 1.
    void SetColors(std::span<const Color> values);
    std::span<const Color32> Colors() const;

private:
    /// What decides which triangles show.
    struct Sight {
        Matrix4 ToClip;
        Faces Sides;
        Blending Blend;

        friend bool operator==(const Sight&, const Sight&) = default;
    };

    void Cull(const Sight& sight);
    Extent Refresh() override;
    void Draw(DrawList& list, const View& view) override;

    Asset<Mesh> mesh;
    std::vector<Color32> colors;
    Extent localExtent;
    std::optional<Sight> culledFor;
    std::vector<int> shown;
};

} // namespace Engine
