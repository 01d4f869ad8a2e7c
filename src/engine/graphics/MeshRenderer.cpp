#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/DrawList.h"

namespace Engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::SetMesh(Asset<Mesh> value) {
    mesh = std::move(value);
    colors.clear();
    localExtent = {};
    MarkChanged();
}

void MeshRenderer::SetColors(std::span<const Color> values) {
    if (values.size() != mesh->Vertices.size()) throw std::invalid_argument("A mesh needs one colour a vertex.");
    colors.resize(values.size());
    std::ranges::transform(values, colors.begin(), &ToColor32);
}

std::span<const Color32> MeshRenderer::Colors() const {
    return colors.empty() && mesh ? mesh->Colors : colors;
}

Extent MeshRenderer::Refresh() {
    if (!mesh || mesh->Triangles.empty()) return {};
    if (localExtent.IsEmpty()) {
        for (const Vector3& vertex : mesh->Vertices)
            localExtent.Include(vertex);
    }
    return Extent::Of(localExtent.Min, localExtent.Max, GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list, const View&) {
    if (!mesh) return;
    const Color tint = Begin(list, Look().MainTexture.Get());
    list.AddMesh(
        {mesh.Get(), Colors(), &Look(), GetTransform().LocalToWorld(), tint, EffectiveBlend() == Blending::Additive});
}

} // namespace Engine
