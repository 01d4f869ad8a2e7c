/*
 * Gathers mesh data in three lists: positions and texture coordinates match by index, and
 * triangles hold indices into the positions. A list's Length says how much of its buffer is in
 * use, so stale entries may lie beyond it. Apart from Dispose, the public methods reach
 * RequireLists directly or through a method they call.
 */
#include "framework/utilities/graphics/VertexHelper.h"

#include "engine/base/Errors.h"
#include "engine/graphics/Mesh.h"

namespace Zeph::Helpers {
namespace {

template <class T>
void Adopt(VaryingList<T>& list, std::vector<T> array) {
    list.Buffer = std::move(array);
    // Read after the move, so that the whole new array counts as in use.
    list.Length = list.Capacity();
}

} // namespace

void VertexHelper::RequireLists() const {
    if (disposed) throw NullReferenceError("The vertex helper has been disposed of.");
}

std::span<Vector3> VertexHelper::Positions() {
    return m_Positions.ToArray().first(currentVertCount());
}

int VertexHelper::currentVertCount() const {
    RequireLists();
    return m_Positions.Length;
}

void VertexHelper::SoftClear() {
    RequireLists();
    m_Positions.Length = m_Uv0S.Length = m_Indicies.Length = 0;
}

void VertexHelper::Dispose() {
    *this = {};
    // Must follow the assignment, which resets the flag to false along with the lists.
    disposed = true;
}

void VertexHelper::LoadFromMesh(const Mesh& mesh) {
    // Goes first because it checks for disposal, which Adopt doesn't.
    SetTriangles(mesh.Triangles);
    Adopt(m_Positions, mesh.Vertices);
    Adopt(m_Uv0S, mesh.Uv);
}

void VertexHelper::AddVert(Vector3 position, Color32, Vector2 uv0) {
    AddVertFast(position, uv0);
}

void VertexHelper::AddVertFast(Vector3 position, Vector2 uv0) {
    AddVertFast(position);
    m_Uv0S.Add(uv0);
}

// Leaves the texture coordinates alone; a later call that adds both would pair its coordinate with
// an earlier position.
void VertexHelper::AddVertFast(Vector3 position) {
    RequireLists();
    m_Positions.Add(position);
}

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    RequireLists();
    for (const int index : {idx0, idx1, idx2}) {
        m_Indicies.Add(index);
    }
}

void VertexHelper::SetUVs(std::vector<Vector2> uvs) {
    RequireLists();
    m_Uv0S.Buffer = std::move(uvs);
    // A list must never be longer than its buffer.
    if (m_Uv0S.Capacity() < m_Uv0S.Length) m_Uv0S.Buffer.resize(m_Uv0S.Length);
}

void VertexHelper::SetTriangles(std::vector<int> triangles) {
    RequireLists();
    Adopt(m_Indicies, std::move(triangles));
}

void VertexHelper::Combine(const VertexHelper& vh) {
    // Taken before anything is added: with 4 vertices here, the other's triangle 0, 1, 2 becomes
    // 4, 5, 6. The loop counts are fixed up front too, so a helper combined with itself doubles
    // and stops.
    const int base = currentVertCount();
    for (int i = 0, count = vh.currentVertCount(); i < count; ++i) {
        AddVertFast(vh.m_Positions[i], vh.m_Uv0S[i]);
    }
    for (int i = 0, count = vh.m_Indicies.Length; i < count; ++i) {
        m_Indicies.Add(base + vh.m_Indicies[i]);
    }
}

void VertexHelper::Offset(Vector3 offset) {
    for (Vector3& position : Positions()) {
        position += offset;
    }
}

void VertexHelper::Translate(const Matrix4& m) {
    for (Vector3& position : Positions()) {
        // The 1 as fourth component lets the matrix's translation take effect.
        position = m * Vector4(position, 1);
    }
}

} // namespace Zeph::Helpers
