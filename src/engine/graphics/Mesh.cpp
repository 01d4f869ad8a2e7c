/*
 * Reads a mesh from bytes that hold five lists in a row, each a 32-bit count and then its raw
 * items. Load must take them in the order in which they were written, and it throws if a list is
 * cut short or the lists do not fit together.
 */
#include "engine/graphics/Mesh.h"

#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"

#include <cstring>
#include <span>

namespace Engine {
namespace {

/// Takes a count and that many items from the front of the bytes; false when they are not all there.
template <class T>
bool Take(std::span<const std::uint8_t>& bytes, std::vector<T>& items) {
    std::uint32_t count = 0;
    if (bytes.size() < sizeof count) return false;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes = bytes.subspan(sizeof count);
    // Dividing what is left cannot overflow, as multiplying the count might. With 10 bytes left
    // and items of 4, 10 / 4 = 2, so a count of 3 is refused before anything is allocated.
    if (bytes.size() / sizeof(T) < count) return false;

    items.resize(count);
    std::copy_n(bytes.begin(), count * sizeof(T), reinterpret_cast<std::uint8_t*>(items.data()));
    bytes = bytes.subspan(count * sizeof(T));
    return true;
}

bool IsSound(const Mesh& mesh) {
    const auto fits = [&](std::size_t count) { return count == 0 || count == mesh.Vertices.size(); };
    // MeshRenderer::Cull indexes colours by vertex, and vertices by threes of triangle entries,
    // without checking.
    return fits(mesh.Normals.size()) && fits(mesh.Uv.size()) && fits(mesh.Colors.size()) &&
           mesh.Triangles.size() % 3 == 0 &&
           std::ranges::all_of(mesh.Triangles, [&](int i) { return i >= 0 && i < std::ssize(mesh.Vertices); });
}

} // namespace

std::shared_ptr<Mesh> Mesh::Load(std::string_view path) {
    const auto file = Resources::ReadBytes("Meshes/" + std::string(path) + ".mesh");
    if (!file) return nullptr;

    auto mesh = std::make_shared<Mesh>();
    std::span<const std::uint8_t> bytes = *file;
    if (!(Take(bytes, mesh->Vertices) && Take(bytes, mesh->Normals) && Take(bytes, mesh->Uv) &&
          Take(bytes, mesh->Colors) && Take(bytes, mesh->Triangles) && IsSound(*mesh))) {
        throw DataError("The mesh " + std::string(path) + " is damaged.");
    }
    return mesh;
}

} // namespace Engine
