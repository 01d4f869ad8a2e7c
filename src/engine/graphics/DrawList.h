#pragma once

#include "engine/graphics/Cover.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"

#include <optional>

namespace Engine {

/// Where flat things lie in space: their point (x, y) is at `Origin + x * X + y * Y`.
struct Sheet {
    static Sheet Of(const Matrix4& matrix) { return {matrix[3], matrix[0], matrix[1]}; }

    Vector3 At(Vector2 point) const { return Origin + X * point.x + Y * point.y; }
    /// The sheet on which the box from (0, 0) to `size` lies where `area` does on this one.
    Sheet Fit(Vector2 size, Rect area) const {
        return {At(area.Min()), X * (area.width / size.x), Y * (area.height / size.y)};
    }
    bool IsUpright() const { return X.y == 0 && Y.x == 0; }

    Vector3 Origin;
    Vector3 X{1, 0, 0};
    Vector3 Y{0, 1, 0};
};

/// The triangles of one frame in the order of drawing, cut into as few draw calls as that order allows.
/// It keeps its memory from frame to frame.
class DrawList {
public:
    struct Vertex {
        Vector3 Position;
        Vector2 Uv;
        /// Premultiplied. With an alpha of 0 it adds light, so both blendings go in one draw call.
        Color32 Tint;
    };

    /// What all triangles of a draw call have in common.
    struct State {
        const Texture* Picture = nullptr;
        bool Opaque = false;
        bool DepthTest = false;
        /// Positions are pixels rather than points of the world.
        bool OnScreen = false;
        std::optional<Rect> Clip;

        friend bool operator==(const State&, const State&) = default;
    };

    struct MeshCall {
        const Mesh* Shape;
        /// Those of the mesh that may show.
        std::span<const int> Triangles;
        std::span<const Color32> Colors;
        const Material* Look;
        Matrix4 ToWorld;
        Color Tint;
        bool Additive;
    };

    struct Batch {
        State Settings;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
        /// A mesh brings its own triangles.
        std::optional<MeshCall> Model;
    };

    DrawList();

    void Restart(const View& newView);
    /// Sets how the triangles that follow are drawn.
    void Use(const State& newState, bool additive);

    /// Returns the number by which triangles name it.
    std::uint32_t AddVertex(Vector3 position, Vector2 uv, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Two triangles between corners given in order round the edge.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void AddQuads(std::span<const SpriteQuad> quads, const Sheet& sheet, Color color);
    /// Draws a sprite stretched over a rectangle of the sheet.
    void AddSprite(const Sprite& sprite, Vector2 min, Vector2 max, const Sheet& sheet, Color color);
    /// Draws a sprite over a rectangle of the world at that depth, but only inside the given rectangles.
    void AddSpriteWithin(std::span<const Rect> windows, const Sprite& sprite, Rect area, float z, Color color);
    void AddMesh(const MeshCall& call);

    /// An empty list to build quads in, good until the next call.
    std::vector<SpriteQuad>& Scratch();

    Cover& GetCover() { return cover; }
    const View& GetView() const { return view; }
    /// From a batch's positions to the device's.
    Matrix4 ToClip(const Batch& batch) const;
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    Color32 Premultiply(Color color) const;
    void CountIndices(std::size_t count);

    View view;
    Cover cover;
    State state;
    bool addsLight = false;
    bool batchIsOpen = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<SpriteQuad> scratch;
};

} // namespace Engine
