/*
 * Draws a mesh after leaving out the triangles that cannot show. Draw hands the matrix, sides and
 * blending to Cull, which fills `shown` and keeps it for as long as these stay the same. The mesh
 * and its colours are not part of that comparison, so the setters reset `culledFor` themselves.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/base/Lasting.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"

namespace Engine {
namespace {

/// A vertex as the camera sees it.
struct Corner {
    enum Reason : unsigned { Left = 1, Right = 2, Below = 4, Above = 8, Behind = 16, Transparent = 32 };

    static Corner At(Vector4 clip, bool isTransparent) {
        // Comparing with w instead of dividing first keeps the flags meaningful where w is zero or
        // negative. A clip position of (3, 0) with w = 2 lands at 1.5 on the screen and gets
        // Right, since 3 > 2.
        return {Vector2(clip) / clip.w, Left * (clip.x < -clip.w) | Right * (clip.x > clip.w) |
                                            Below * (clip.y < -clip.w) | Above * (clip.y > clip.w) |
                                            Behind * (clip.w <= 0) | Transparent * isTransparent};
    }

    Vector2 OnScreen;
    /// Why it does not show, if it does not.
    unsigned Hidden;
};

/// Kept from one mesh to the next, so that culling allocates nothing.
struct Scratch {
    std::vector<Corner> Corners;
};

bool MayShow(const Corner& a, const Corner& b, const Corner& c, Faces sides) {
    // One reason must hold for all three corners. Left, Left and Left|Below share Left, so the
    // triangle goes; Left, Right and Below share nothing, and it may still cross the view.
    if (a.Hidden & b.Hidden & c.Hidden) return false;
    // A corner behind the camera has no usable place on the screen, so the winding cannot be
    // judged.
    if (sides == Faces::Both || ((a.Hidden | b.Hidden | c.Hidden) & Corner::Behind)) return true;
    const Vector2 first = b.OnScreen - a.OnScreen, second = c.OnScreen - a.OnScreen;
    // True on the left means clockwise with y upwards: (0,0), (0,1), (1,0) gives 0 < 1.
    return (first.x * second.y < first.y * second.x) != Camera::InvertCulling();
}

} // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::SetMesh(Asset<Mesh> value) {
    mesh = std::move(value);
    colors.clear();
    // An empty extent makes Refresh measure the vertices again.
    localExtent = {};
    culledFor.reset();
    MarkChanged();
}

void MeshRenderer::SetColors(std::span<const Color> values) {
    if (values.size() != mesh->Vertices.size()) throw std::invalid_argument("A mesh needs one colour a vertex.");
    colors.resize(values.size());
    std::ranges::transform(values, colors.begin(), &ToColor32);
    culledFor.reset();
}

std::span<const Color32> MeshRenderer::Colors() const {
    return colors.empty() && mesh ? mesh->Colors : colors;
}

Extent MeshRenderer::Refresh() {
    if (!mesh || mesh->Triangles.empty()) return {};
    if (localExtent.IsEmpty()) {
        for (const Vector3& vertex : mesh->Vertices) {
            localExtent.Include(vertex);
        }
    }
    return Extent::Of(localExtent.Min, localExtent.Max, GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list, const View& view) {
    if (!mesh) return;
    const Color tint = Begin(list, Look().MainTexture.Get());
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    Cull({view.Projection * view.WorldToCamera * toWorld, Look().Sides, EffectiveBlend()});
    list.AddMesh({mesh.Get(), shown, Colors(), &Look(), toWorld, tint, EffectiveBlend() == Blending::Additive});
}

// A software renderer takes many times longer than this to find that a triangle does not show, and on one thread.
void MeshRenderer::Cull(const Sight& sight) {
    // Only the last sight is remembered, so two differing views drawn in turn cull afresh each
    // time.
    if (std::exchange(culledFor, sight) == sight) return;

    const std::span<const Color32> paint = Colors();
    // An opaque mesh shows even where its vertex alpha is 0, so there alpha must not hide a
    // corner.
    const bool fades = !paint.empty() && sight.Blend != Blending::Opaque;
    auto& corners = Lasting<Scratch>().Corners;
    corners.resize(mesh->Vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Corner::At(sight.ToClip * Vector4(mesh->Vertices[i], 1), fades && paint[i].a == 0);
    }

    // Makes room for all the triangles first, then cuts off what was not filled.
    shown.resize(mesh->Triangles.size());
    auto end = shown.begin();
    for (auto index = mesh->Triangles.begin(); index != mesh->Triangles.end(); index += 3) {
        if (MayShow(corners[index[0]], corners[index[1]], corners[index[2]], sight.Sides)) {
            end = std::copy_n(index, 3, end);
        }
    }
    shown.erase(end, shown.end());
}

} // namespace Engine
