#include "engine/ui/text/Font.h"

#include "engine/assets/Resources.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace Engine {
namespace {

/// Open for the whole process, since a face may outlive every list of fonts.
struct Library {
    Library() { FT_Init_FreeType(&Handle); }

    FT_Library Handle = nullptr;
};

/// Each font file is read once.
struct Fonts {
    std::map<std::string, std::shared_ptr<Font>, std::less<>> ByPath;
};

std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

} // namespace

struct Font::Face {
    ~Face() { FT_Done_Face(Handle); }

    float ToEms(long fontUnits) const { return static_cast<float>(fontUnits) / Handle->units_per_EM; }

    /// FreeType reads from these bytes for as long as the face is open.
    std::vector<std::uint8_t> File;
    FT_Face Handle = nullptr;
};

std::shared_ptr<Font> Font::Load(std::string_view path) {
    auto& fonts = Lasting<Fonts>().ByPath;
    if (const auto found = fonts.find(path); found != fonts.end()) return found->second;

    auto file = Resources::ReadBytes(std::string(path) + ".ttf");
    if (!file) return nullptr;
    return fonts.emplace(path, std::make_shared<Font>(std::move(*file))).first->second;
}

Font::Font(std::vector<std::uint8_t> file) : face(std::make_unique<Face>()) {
    face->File = std::move(file);
    const bool opened = FT_New_Memory_Face(Enduring<Library>().Handle, face->File.data(), std::ssize(face->File), 0,
                                           &face->Handle) == 0;
    if (!opened || !FT_IS_SCALABLE(face->Handle)) throw DataError("The file is not an outline font.");

    kerning = KerningTable(ReadTable(face->Handle, TTAG_GPOS));
    FT_Load_Char(face->Handle, 'H', FT_LOAD_NO_SCALE);
    capitalHeight = face->ToEms(face->Handle->glyph->metrics.horiBearingY);
}

Font::~Font() = default;

unsigned Font::GlyphOf(char32_t codePoint) const {
    return FT_Get_Char_Index(face->Handle, codePoint);
}

float Font::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face->Handle, glyph, FT_LOAD_NO_SCALE, &advance);
    return face->ToEms(advance);
}

float Font::Kerning(unsigned left, unsigned right) const {
    return face->ToEms(kerning.Between(left, right));
}

float Font::LineHeight() const {
    return face->ToEms(face->Handle->height);
}

GlyphBitmap Font::Rasterize(unsigned glyph, int emWidth, int emHeight) const {
    // Light hinting fits only the heights to the grid, which leaves the widths true to the layout.
    FT_Set_Pixel_Sizes(face->Handle, emWidth, emHeight);
    if (FT_Load_Glyph(face->Handle, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlotRec& slot = *face->Handle->glyph;
    const int height = static_cast<int>(slot.bitmap.rows);
    const int width = slot.bitmap.pitch;
    return {width, height, slot.bitmap_left, slot.bitmap_top, {slot.bitmap.buffer, std::size_t(width) * height}};
}

} // namespace Engine
