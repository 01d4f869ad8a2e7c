#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Recycler.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// UTF-8 text in a rectangle, drawn at the screen's own resolution. What does not fit spills over unless it may shrink.
class Text final : public Graphic, public ILayoutElement {
public:
    static constexpr std::string_view TypeName = "Text";
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return text; }
    /// Setting the same text again costs nothing.
    void SetText(std::string_view value);

    /// The width without wrapping, at the full font size.
    float PreferredWidth() { return PreferredSize(0); }
    float PreferredSize(int axis) override;
    /// The font size that is left after shrinking to fit.
    float FittedFontSize();

    /// None stands for the default font.
    Asset<Font> Typeface;
    float FontSize = 28;
    /// Above 0, the text shrinks as far as this size to fit its rectangle with its words whole.
    float MinFontSize = 0;
    Alignment Align = Alignment::Center;
    /// A rectangle without a width never wraps.
    bool Wraps = true;
    float LineSpacing = 1;
    /// Drawn just below the letters, to lift them off a busy picture.
    Color Shadow;

private:
    /// All that the lines and the quads depend on, besides the text.
    struct Settings {
        const Font* Face = nullptr;
        Rect Area;
        float FontSize = 0, MinFontSize = 0, LineSpacing = 0;
        Alignment Align{};
        bool Wraps = false;

        bool operator==(const Settings&) const = default;
    };

    void Draw(Overlay& overlay, const Canvas& canvas, Color finalColor) override;

    void ForgetLayout() { settings = {}; }
    void UpdateLayout();
    bool FitsAt(float size);
    float HeightAt(float size) const;
    void BuildQuads(float pixelsPerUnit);

    std::string text;
    Settings settings;
    TextLayout layout;
    float preferredHeight = 0;
    float fittedSize = 0;
    RecycledVector<SpriteQuad> quads;
    std::shared_ptr<Texture> page;
    /// The canvas scale that the quads were built for; 0 when they are out of date.
    float quadScale = 0;
};

} // namespace Engine
