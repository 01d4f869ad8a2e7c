/*
 * Places a sprite in its object's x-y plane, with the pivot at the origin, and draws it whole or
 * as cut tiles. For objects that stand still, `Freeze` stores the extent and the tiles, which
 * `Refresh` and `Draw` then reuse. `Thaw` drops both and reports the change; it runs on movement,
 * on a new sprite and on changes to the fields that name it.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &SpriteRenderer::sprite).OnChange(&SpriteRenderer::Thaw);
    fields.Add("mode", &SpriteRenderer::Mode);
    fields.Add("size", &SpriteRenderer::Size).OnChange(&SpriteRenderer::Thaw);
    fields.Add("flipX", &SpriteRenderer::FlipX).OnChange(&SpriteRenderer::Thaw);
    fields.Add("flipY", &SpriteRenderer::FlipY).OnChange(&SpriteRenderer::Thaw);
}

void SpriteRenderer::SetSprite(Asset<Sprite> value) {
    sprite = std::move(value);
    Thaw();
}

void SpriteRenderer::Freeze() {
    // Needed first: `Refresh` would return the old extent, and `Fill` appends to the tiles already
    // there.
    Thaw();
    if (!sprite) return;
    frozenExtent = Refresh();
    const Rect rect = LocalRect();
    if (Mode != SpriteMode::Simple) sprite->Fill(frozenTiles, Mode, rect.Min(), rect.Max(), 1 / sprite->PixelsPerUnit);
}

Extent SpriteRenderer::Refresh() {
    if (frozenExtent) return *frozenExtent;
    if (!sprite) return {};
    const Rect rect = LocalRect();
    const Vector2 flip(FlipX ? -1 : 1, FlipY ? -1 : 1);
    // A flip may swap the corners, which `Extent::Of` allows since it takes absolute values: x
    // from -1 to 3 becomes 1 to -3 and still yields -3 to 1.
    return Extent::Of({rect.Min() * flip, 0}, {rect.Max() * flip, 0}, GetTransform().LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list, const View&) {
    if (!sprite) return;
    const Color tint = Begin(list, sprite->Page.get());
    const Rect rect = LocalRect();
    const Sheet sheet = Placement();
    if (Mode == SpriteMode::Simple) return list.AddSprite(*sprite, rect.Min(), rect.Max(), sheet, tint);

    const Vector2 scroll = Look().MainTextureOffset;
    // The frozen tiles were cut without scroll, so a moving texture needs fresh ones.
    if (frozenExtent && scroll == Vector2()) return list.AddQuads(frozenTiles, sheet, tint);
    std::vector<SpriteQuad>& tiles = list.Scratch();
    sprite->Fill(tiles, Mode, rect.Min(), rect.Max(), 1 / sprite->PixelsPerUnit, scroll);
    list.AddQuads(tiles, sheet, tint);
}

void SpriteRenderer::AddCover(Cover& cover, const View&, int order) {
    // `Solid` is measured on the unstretched picture, so it does not hold for sliced or tiled
    // sprites.
    if (!sprite || Mode != SpriteMode::Simple) return;
    const Sheet texels = Placement().Fit(sprite->Size, LocalRect());
    if (texels.IsUpright()) cover.Add(texels.At(sprite->Solid.Min()), texels.At(sprite->Solid.Max()), order);
}

void SpriteRenderer::OnEnable() {
    Renderer::OnEnable();
    if (sprite) sprite->Page->Prefetch();
}

// Takes the place of the base version, whose `MarkChanged` is called by `Thaw`.
void SpriteRenderer::OnTransformChanged() {
    Thaw();
}

void SpriteRenderer::Thaw() {
    frozenExtent.reset();
    frozenTiles.clear();
    MarkChanged();
}

// Needs a sprite. Each axis of `Size` that is not positive falls back to the sprite's own: a 2 by
// 1 sprite with `Size` (4, 0) becomes 4 by 1, and a centred pivot puts its corner at (-2, -0.5).
Rect SpriteRenderer::LocalRect() const {
    const Vector2 own = sprite->WorldSize();
    const Vector2 size(Size.x > 0 ? Size.x : own.x, Size.y > 0 ? Size.y : own.y);
    return {-sprite->Pivot.x * size.x, -sprite->Pivot.y * size.y, size.x, size.y};
}

Sheet SpriteRenderer::Placement() const {
    Sheet sheet = Sheet::Of(GetTransform().LocalToWorld());
    if (FlipX) sheet.X = -sheet.X;
    if (FlipY) sheet.Y = -sheet.Y;
    return sheet;
}

// Includes children, and lasts for each renderer until its next `Thaw`.
void CombineStatic(std::span<const Ref<SceneObject>> objects) {
    for (const Ref<SceneObject>& object : objects) {
        for (const auto& renderer : object->GetComponentsInChildren<SpriteRenderer>()) {
            renderer->Freeze();
        }
    }
}

} // namespace Engine
