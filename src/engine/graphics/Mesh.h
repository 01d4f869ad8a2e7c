#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// Triangles in three dimensions. Each list but `Triangles` is empty or has one entry a vertex.
struct Mesh {
    static constexpr std::string_view TypeName = "Mesh";

    /// Reads a mesh that an art script wrote with assets/lib/mesh.py; null when there is none.
    static std::shared_ptr<Mesh> Load(std::string_view path);

    std::vector<Vector3> Vertices;
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uv;
    std::vector<Color32> Colors;
    std::vector<int> Triangles;
};

} // namespace Engine
