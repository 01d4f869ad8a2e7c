#pragma once

#include "engine/base/Recycler.h"

#include <string_view>

namespace Engine {

class Font;

/// A text broken into lines, measured in ems. Laying out again reuses the memory.
class TextLayout {
public:
    struct Letter {
        unsigned Glyph = 0;
        float Advance = 0;
        /// The adjustment against the letter before, which does not count at the start of a line.
        float Kerning = 0;
        bool IsSpace = false;
        bool IsNewline = false;
    };

    /// The letters from `First` up to `End`, without the spaces that end the line.
    struct Line {
        std::size_t First = 0, End = 0;
        float Width = 0;
    };

    /// Looks up and measures the letters, as one line for each paragraph.
    void SetText(const Font& font, std::string_view text);
    /// Breaks at spaces where a line would be wider than `width`, and inside a word only when it alone is.
    void Wrap(float width);

    const RecycledVector<Letter>& Letters() const { return letters; }
    const RecycledVector<Line>& Lines() const { return lines; }
    float Width() const;
    /// The width when nothing is wrapped.
    float NaturalWidth() const { return naturalWidth; }
    bool SplitsAWord() const { return splitsAWord; }

private:
    /// Adds the line that starts at `first` and returns where the next one starts.
    std::size_t AddLine(std::size_t first, float width);

    RecycledVector<Letter> letters;
    RecycledVector<Line> lines;
    float naturalWidth = 0;
    bool splitsAWord = false;
};

} // namespace Engine
