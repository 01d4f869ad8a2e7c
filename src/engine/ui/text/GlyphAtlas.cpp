#include "engine/ui/text/GlyphAtlas.h"

#include "engine/base/Lasting.h"
#include "engine/ui/text/Font.h"

namespace Engine {
namespace {

/// An empty texel round each glyph, for the filter to fade into.
constexpr int Margin = 1;
/// Smaller glyphs get two texels a pixel across, which keeps them sharp at any fraction of a pixel.
constexpr int OversampledBelow = 64;

} // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    return Lasting<GlyphAtlas>();
}

SpriteQuad GlyphAtlas::Find(const Font& font, unsigned glyph, int em) {
    if (const auto found = quads.find({&font, glyph, em}); found != quads.end()) return found->second;

    const int oversampling = em < OversampledBelow ? 2 : 1;
    const GlyphBitmap bitmap = font.Rasterize(glyph, em * oversampling, em);
    const glm::ivec2 size(bitmap.Width + 2 * Margin, bitmap.Height + 2 * Margin);
    const glm::ivec2 corner = Reserve(size.x, size.y);
    if (!bitmap.Texels.empty()) {
        page->SetTexels(corner.x + Margin, corner.y + Margin, bitmap.Width, bitmap.Height, bitmap.Texels);
    }

    const Vector2 texelsPerPixel(oversampling, 1);
    const Vector2 bottomLeft(bitmap.Left - Margin, bitmap.Top + Margin - size.y);
    return quads[{&font, glyph, em}] = {bottomLeft / texelsPerPixel, (bottomLeft + Vector2(size)) / texelsPerPixel,
                                        Vector2(corner.x, corner.y + size.y) / float{PageSize},
                                        Vector2(corner.x + size.x, corner.y) / float{PageSize}};
}

void GlyphAtlas::BeginPage() {
    page = std::make_shared<Texture>(PageSize, PageSize, TextureFormat::Coverage);
    quads.clear();
    cursor = {0, 0};
    shelfHeight = 0;
}

glm::ivec2 GlyphAtlas::Reserve(int width, int height) {
    if (cursor.x + width > PageSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (!page || cursor.y + height > PageSize) BeginPage();

    const glm::ivec2 corner = cursor;
    cursor.x += width;
    shelfHeight = std::max(shelfHeight, height);
    return corner;
}

} // namespace Engine
