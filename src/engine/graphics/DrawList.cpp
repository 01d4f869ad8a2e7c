/*
 * Gathers a frame's triangles into one shared vertex and index list and cuts the indices into
 * batches as the state changes. `Restart` begins a frame and `Use` sets the state, which the calls
 * that add triangles then read. Each of those passes through `CountIndices`, which lengthens the
 * open batch or begins one, while a mesh gets a batch to itself. The order of the batches is the
 * order of the calls.
 */
#include "engine/graphics/DrawList.h"

#include "engine/platform/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

/// Room for the busiest frame of a level, so that the lists do not grow in play.
constexpr std::size_t ExpectedQuads = 8192;
constexpr std::size_t ExpectedBatches = 256;
constexpr std::size_t ExpectedQuadsOfOneSprite = 1024;

} // namespace

DrawList::DrawList() {
    vertices.reserve(ExpectedQuads * 4);
    indices.reserve(ExpectedQuads * 6);
    batches.reserve(ExpectedBatches);
    scratch.reserve(ExpectedQuadsOfOneSprite);
}

// Clearing keeps the memory for the next frame. The state and the blending also stay, so triangles
// added before the next `Use` take the old ones.
void DrawList::Restart(const View& newView) {
    view = newView;
    cover.Clear();
    batchIsOpen = false;
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Use(const State& newState, bool additive) {
    state = newState;
    addsLight = additive;
    // Going back to the last batch's state reopens it, even if another state was set in between
    // and drew nothing. Blending is not compared, since it lives in the alpha of each vertex.
    batchIsOpen = !batches.empty() && !batches.back().Model && batches.back().Settings == state;
}

std::uint32_t DrawList::AddVertex(Vector3 position, Vector2 uv, Color color) {
    vertices.push_back({position, uv, Premultiply(color)});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // This must come before the indices go in, because a new batch takes their present number as
    // its `FirstIndex`.
    CountIndices(3);
    indices.insert(indices.end(), {a, b, c});
}

void DrawList::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    CountIndices(6);
    for (const std::uint32_t index : {a, b, c, a, c, d}) {
        indices.push_back(index);
    }
}

void DrawList::AddQuads(std::span<const SpriteQuad> quads, const Sheet& sheet, Color color) {
    const Color32 tint = Premultiply(color);
    // The whole tint is compared, not just its alpha, as light that is added has an alpha of 0 but
    // still a colour.
    if (tint == Color32{}) return;
    for (const SpriteQuad& quad : quads) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({sheet.At(quad.Min), quad.UvMin, tint});
        vertices.push_back({sheet.At({quad.Min.x, quad.Max.y}), {quad.UvMin.x, quad.UvMax.y}, tint});
        vertices.push_back({sheet.At(quad.Max), quad.UvMax, tint});
        vertices.push_back({sheet.At({quad.Max.x, quad.Min.y}), {quad.UvMax.x, quad.UvMin.y}, tint});
        AddQuad(first, first + 1, first + 2, first + 3);
    }
}

void DrawList::AddSprite(const Sprite& sprite, Vector2 min, Vector2 max, const Sheet& sheet, Color color) {
    // Patches meet corner to edge, which would show pinholes at a slant.
    const auto quads = sheet.IsUpright() ? sprite.Parts() : std::span(&sprite.Trimmed, 1);
    // With a sprite 100 wide laid from x = 3 to x = 5, `X` shrinks to 0.02 of its length, so a
    // part's corner at 50 lands on 4.
    AddQuads(quads, sheet.Fit(sprite.Size, Rect::FromCorners(min, max)), color);
}

void DrawList::AddSpriteWithin(std::span<const Rect> windows, const Sprite& sprite, Rect area, float z, Color color) {
    const Sheet world{{0, 0, z}};
    const Sheet texels = world.Fit(sprite.Size, area);
    std::vector<SpriteQuad>& quads = Scratch();
    for (const SpriteQuad& part : sprite.Parts()) {
        const Vector2 min = texels.At(part.Min), max = texels.At(part.Max);
        // The division is by more than zero, as this runs only after a window has been found to
        // overlap the part. A part from x = 0 to 4 with u from 0 to 1, cut to 1 to 3, gets u from
        // 0.25 to 0.75.
        const auto uvAt = [&](Vector2 point) { return glm::mix(part.UvMin, part.UvMax, (point - min) / (max - min)); };
        for (const Rect& window : windows) {
            const Vector2 from = glm::max(min, window.Min()), to = glm::min(max, window.Max());
            if (from.x < to.x && from.y < to.y) quads.push_back({from, to, uvAt(from), uvAt(to)});
        }
    }
    AddQuads(quads, world, color);
}

void DrawList::AddMesh(const MeshCall& call) {
    batches.push_back({.Settings = state, .Model = call});
    batchIsOpen = false;
}

std::vector<SpriteQuad>& DrawList::Scratch() {
    scratch.clear();
    return scratch;
}

Matrix4 DrawList::ToClip(const Batch& batch) const {
    if (batch.Settings.OnScreen) return glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    const Matrix4 fromWorld = view.Projection * view.WorldToCamera;
    return batch.Model ? fromWorld * batch.Model->ToWorld : fromWorld;
}

// Half-opaque (1, 0.5, 0) becomes (0.5, 0.25, 0) with alpha 0.5, or with alpha 0 when it adds
// light.
Color32 DrawList::Premultiply(Color color) const {
    const float alpha = Clamp01(color.a);
    return ToColor32({color.r * alpha, color.g * alpha, color.b * alpha, addsLight ? 0 : alpha});
}

void DrawList::CountIndices(std::size_t count) {
    // A batch is made only once there are indices for it, so `Use` alone never leaves an empty
    // one.
    if (!batchIsOpen) batches.push_back({.Settings = state, .FirstIndex = indices.size()});
    batchIsOpen = true;
    batches.back().IndexCount += count;
}

} // namespace Engine
