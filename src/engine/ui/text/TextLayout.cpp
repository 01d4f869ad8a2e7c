#include "engine/ui/text/TextLayout.h"

#include "engine/base/Utf8.h"
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Engine {
namespace {

/// Keeps a text on one line in a rectangle that was sized to it, whatever the rounding.
constexpr float Slack = 0.001f;

} // namespace

void TextLayout::SetText(const Font& font, std::string_view text) {
    letters.clear();
    for (std::size_t position = 0; position < text.size();) {
        const char32_t codePoint = Utf8::Next(text, position);
        if (codePoint == U'\r') continue;

        Letter letter{.IsSpace = codePoint == U' ' || codePoint == U'\t', .IsNewline = codePoint == U'\n'};
        letter.Glyph = font.GlyphOf(letter.IsSpace ? U' ' : codePoint);
        letter.Advance = font.Advance(letter.Glyph);
        if (!letters.empty()) letter.Kerning = font.Kerning(letters.back().Glyph, letter.Glyph);
        letters.push_back(letter);
    }
    Wrap(std::numeric_limits<float>::infinity());
    naturalWidth = Width();
}

void TextLayout::Wrap(float width) {
    lines.clear();
    splitsAWord = false;
    for (std::size_t next = 0; next < letters.size();) {
        next = AddLine(next, width + Slack);
    }
}

float TextLayout::Width() const {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::Width).Width;
}

std::size_t TextLayout::AddLine(std::size_t first, float width) {
    Line line{first, first, 0};
    std::optional<Line> wholeWords;
    std::size_t wordStart = first;
    float pen = 0;

    std::size_t i = first;
    for (; i < letters.size() && !letters[i].IsNewline; ++i) {
        pen += letters[i].Advance + (i > first ? letters[i].Kerning : 0);
        if (letters[i].IsSpace) {
            if (line.End > first) wholeWords = line;
            wordStart = i + 1;
        } else if (pen > width && line.End > first) {
            splitsAWord |= !wholeWords;
            lines.push_back(wholeWords.value_or(line));
            return wholeWords ? wordStart : i;
        } else {
            line = {first, i + 1, pen};
        }
    }
    lines.push_back(line);
    return i + 1;
}

} // namespace Engine
