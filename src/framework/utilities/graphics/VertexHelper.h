#pragma once

#include "framework/runtime/collections/VaryingList.h"

namespace Engine {
struct Mesh;
}

namespace Zeph::Helpers {

/// Builds a mesh's positions, texture coordinates and triangles in lists that keep their buffers between uses.
class VertexHelper {
public:
    int currentVertCount() const;

    /// Empties the lists and keeps their buffers.
    void SoftClear();
    /// Drops the buffers. Every later call but this one throws NullReferenceError.
    void Dispose();

    void LoadFromMesh(const Mesh& mesh);

    /// The colour is not kept.
    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddVertFast(Vector3 position, Vector2 uv0);
    void AddVertFast(Vector3 position);
    void AddTriangle(int idx0, int idx1, int idx2);

    /// Takes the array as the buffer of the texture coordinates, whose count stays as it was.
    void SetUVs(std::vector<Vector2> uvs);
    void SetTriangles(std::vector<int> triangles);

    /// Appends the other's mesh. Its texture coordinates are read from their buffer, one for each position.
    void Combine(const VertexHelper& vh);

    void Offset(Vector3 offset);
    /// Transforms every position as a point; the matrix's bottom row is ignored.
    void Translate(const Matrix4& m);

    VaryingVector3List m_Positions;
    VaryingVector2List m_Uv0S;
    VaryingIntList m_Indicies;

private:
    void RequireLists() const;
    std::span<Vector3> Positions();

    bool disposed = false;
};

} // namespace Zeph::Helpers
