#pragma once

#include "engine/ui/text/KerningTable.h"

#include <memory>
#include <span>
#include <string_view>

namespace Engine {

/// The coverage of one glyph, top row first. It is valid until its font draws the next one.
struct GlyphBitmap {
    int Width = 0, Height = 0;
    /// Texels from the pen to the left edge, and from the baseline up to the top edge.
    int Left = 0, Top = 0;
    std::span<const std::uint8_t> Texels;
};

/// A typeface. Its measures are in ems and unhinted, so a text breaks at the same words on every screen.
class Font {
public:
    static constexpr std::string_view TypeName = "Font";
    static constexpr std::string_view DefaultPath = "Fonts/Quicksand-Bold";

    /// Finds the TrueType file of that resource path; null when there is none. Fonts stay loaded.
    static std::shared_ptr<Font> Load(std::string_view path);

    /// Throws DataError when the bytes are not a font.
    explicit Font(std::vector<std::uint8_t> file);
    ~Font();

    unsigned GlyphOf(char32_t codePoint) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;
    float LineHeight() const;
    float CapitalHeight() const { return capitalHeight; }

    /// Draws a glyph with an em of that many texels each way.
    GlyphBitmap Rasterize(unsigned glyph, int emWidth, int emHeight) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
    KerningTable kerning;
    float capitalHeight = 0;
};

} // namespace Engine
