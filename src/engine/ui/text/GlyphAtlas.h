#pragma once

#include "engine/base/Recycler.h"
#include "engine/graphics/Sprite.h"

#include <tuple>

namespace Engine {

class Font;

/// Keeps the glyphs that have been drawn in one texture. A full page is left to the texts that still use it, and a
/// new one is begun.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    /// Larger text is drawn magnified.
    static constexpr int LargestEm = 200;

    static GlyphAtlas& Shared();

    const std::shared_ptr<Texture>& Page() const { return page; }
    /// The glyph's quad on the page that is current after the call, in pixels from the pen on the baseline.
    SpriteQuad Find(const Font& font, unsigned glyph, int em);

private:
    /// The font, the glyph and the em.
    using Key = std::tuple<const Font*, unsigned, int>;

    void BeginPage();
    glm::ivec2 Reserve(int width, int height);

    std::shared_ptr<Texture> page;
    std::map<Key, SpriteQuad, std::less<>, RecyclingAllocator<std::pair<const Key, SpriteQuad>>> quads;
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
};

} // namespace Engine
