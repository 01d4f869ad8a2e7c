#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A sprite in a rectangle, or plain colour when it has none. On an object without a rectangle it takes the sprite's
/// own size.
class Image final : public Graphic {
public:
    static constexpr std::string_view TypeName = "Image";
    static void Describe(Fields<Image>& fields);

    void SetNativeSize();

    Asset<Sprite> Picture;
    /// Borders that do not fit shrink as a whole, so round ends stay round.
    SpriteMode Mode = SpriteMode::Sliced;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool PreserveAspect = false;
    /// The shares of the width and the height that show, from the bottom left.
    Vector2 Fill{1, 1};
    /// Lets its object's own scale resize it as a change of size would, so a scaled bar keeps its round ends.
    bool KeepsBorders = false;
    bool Additive = false;

private:
    void Awake() override;
    void Draw(Overlay& overlay, const Canvas& canvas, Color finalColor) override;

    void AddSpriteQuads(std::vector<SpriteQuad>& quads, Rect area, const Canvas& canvas);
};

} // namespace Engine
