/*
 * Breaks a string into lines, fits it to its rectangle and draws it as glyph quads. The work is
 * kept in two stages: UpdateLayout redoes lines and font size when a setting differs, and
 * BuildQuads places the letters for one canvas scale. Setting quadScale to 0 links the two, since
 * Draw rebuilds the quads when it differs from the scale. The size queries run UpdateLayout first
 * as well.
 */
#include "engine/ui/Text.h"

#include "engine/base/Lasting.h"
#include "engine/graphics/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float ShadowDropInEms = 0.06f;
constexpr float ScaleTolerance = 0.001f;
// Keeps rounding errors from rejecting text in a rectangle made exactly as high as the text.
constexpr float HeightTolerance = 0.01f;

} // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("text", &Text::text).OnChange(&Text::ForgetLayout);
    fields.Add("font", &Text::Typeface);
    fields.Add("size", &Text::FontSize);
    fields.Add("minSize", &Text::MinFontSize);
    fields.Add("align", &Text::Align);
    fields.Add("wraps", &Text::Wraps);
    fields.Add("lineSpacing", &Text::LineSpacing);
    fields.Add("shadow", &Text::Shadow);
}

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    ForgetLayout();
}

float Text::PreferredSize(int axis) {
    UpdateLayout();
    return axis == 0 ? layout.NaturalWidth() * FontSize : preferredHeight;
}

float Text::FittedFontSize() {
    UpdateLayout();
    return fittedSize;
}

void Text::UpdateLayout() {
    struct DefaultTypeface {
        Asset<Font> Typeface{Font::DefaultPath};
    };
    if (!Typeface) Typeface = Lasting<DefaultTypeface>().Typeface;
    const Rect area = GetRectTransform().LocalRect();
    const Settings wanted{Typeface.Get(), area, FontSize, MinFontSize, LineSpacing, Align, Wraps};
    if (settings == wanted) return;

    // Among the settings only another face calls for setting the text anew; the others just break
    // its lines again.
    if (settings.Face != wanted.Face) layout.SetText(*wanted.Face, text);
    settings = wanted;
    quadScale = 0;

    fittedSize = FontSize;
    bool fits = FitsAt(fittedSize);
    // Taken before the loop, so the preferred height belongs to the full FontSize and not to a
    // shrunken one.
    preferredHeight = HeightAt(fittedSize);
    while (!fits && MinFontSize > 0 && fittedSize > MinFontSize) {
        // From 20.5 with a minimum of 18, the sizes tried are 19.5, 18.5 and 18. If the minimum
        // does not fit either, it is used all the same.
        fittedSize = std::max(fittedSize - 1, MinFontSize);
        fits = FitsAt(fittedSize);
    }
}

/// Leaves the lines broken for that size.
bool Text::FitsAt(float size) {
    const Rect& area = settings.Area;
    const bool wraps = Wraps && area.width > 0;
    // The layout measures in multiples of the font size: a width of 200 at size 20 is a limit of
    // 10. The same letters therefore serve each size tried.
    layout.Wrap(wraps ? area.width / size : Infinity);
    const bool fitsAcross = wraps ? !layout.SplitsAWord() : layout.Width() * size <= area.width;
    return fitsAcross && HeightAt(size) <= area.height + HeightTolerance;
}

float Text::HeightAt(float size) const {
    // Text without lines counts as one line high. Spacing applies only between lines, so three
    // lines at 1.2 make 3.4 line heights.
    const float furtherLines = std::max<float>(std::ssize(layout.Lines()) - 1, 0);
    return (1 + furtherLines * LineSpacing) * settings.Face->LineHeight() * size;
}

void Text::BuildQuads(float pixelsPerUnit) {
    const Font& font = *settings.Face;
    const Rect& area = settings.Area;
    const Vector2 shares = SharesOf(Align);
    const int em = std::clamp(RoundToInt(fittedSize * pixelsPerUnit), 1, GlyphAtlas::LargestEm);
    // Below the largest em one texel covers one pixel, even though em was rounded. At the largest,
    // the quads are scaled to reach the fitted size.
    const float unitsPerTexel = em < GlyphAtlas::LargestEm ? 1 / pixelsPerUnit : fittedSize / em;

    // Capitals are centred in their line, so that a label looks centred in its button.
    const float top = area.Max().y - (area.height - HeightAt(fittedSize)) * (1 - shares.y);
    // With a line height of 1.2 and capitals of 0.7, the baseline lies 0.95 below the top, which
    // leaves 0.25 above and below the capitals.
    float baseline = top - (font.LineHeight() + font.CapitalHeight()) / 2 * fittedSize;

    quads.clear();
    for (const TextLayout::Line& line : layout.Lines()) {
        Vector2 pen(area.x + (area.width - line.Width * fittedSize) * shares.x,
                    std::round(baseline * pixelsPerUnit) / pixelsPerUnit);
        for (std::size_t i = line.First; i < line.End; ++i) {
            const TextLayout::Letter& letter = layout.Letters()[i];
            if (i > line.First) pen.x += letter.Kerning * fittedSize;
            if (!letter.IsSpace) {
                SpriteQuad& quad = quads.emplace_back(GlyphAtlas::Shared().Find(font, letter.Glyph, em));
                quad.Min = pen + quad.Min * unitsPerTexel;
                quad.Max = pen + quad.Max * unitsPerTexel;
            }
            pen.x += letter.Advance * fittedSize;
        }
        // Continues from the unrounded baseline, so the rounding to whole pixels does not add up
        // from line to line.
        baseline -= font.LineHeight() * LineSpacing * fittedSize;
    }
}

void Text::Draw(Overlay& overlay, const Canvas& canvas, Color finalColor) {
    UpdateLayout();
    const float scale = canvas.ScaleFactor();
    if (quadScale != scale) {
        page = GlyphAtlas::Shared().Page();
        BuildQuads(scale);
        // If a new page was begun on the way, the first letters lie on the old one.
        if (page != GlyphAtlas::Shared().Page()) BuildQuads(scale);
        page = GlyphAtlas::Shared().Page();
        quadScale = scale;
    }

    Matrix4 toScreen = canvas.ToScreen(GetTransform().LocalToWorld());
    // True for upright text at the canvas's own scale. Only then is its height snapped to a whole
    // pixel, to go with the baselines snapped in BuildQuads; in a scaling animation the snap would
    // show as jitter.
    const bool isAtRest = std::abs(toScreen[1].y - scale) < ScaleTolerance;
    if (isAtRest) toScreen[3].y = std::round(toScreen[3].y);

    if (Shadow.a > 0) {
        Matrix4 lowered = toScreen;
        // Rounded up so that small text still gets a shadow: size 10 at scale 1 asks for 0.6
        // pixels and gets 1. It is drawn first, to lie under the letters.
        lowered[3].y -= std::ceil(ShadowDropInEms * fittedSize * scale);
        overlay.DrawQuads(page.get(), quads, lowered, Shadow.WithAlpha(Shadow.a * finalColor.a));
    }
    overlay.DrawQuads(page.get(), quads, toScreen, finalColor);
}

} // namespace Engine
