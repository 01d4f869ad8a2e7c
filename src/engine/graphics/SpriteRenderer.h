#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

struct Sheet;

/// Draws a sprite with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    static constexpr std::string_view TypeName = "SpriteRenderer";
    static void Describe(Fields<SpriteRenderer>& fields);

    void SetSprite(Asset<Sprite> value);

    /// Works out its bounds and its tiles once, and keeps them until it moves or changes shape.
    void Freeze();
    bool IsFrozen() const { return frozenExtent.has_value(); }

    SpriteMode Mode = SpriteMode::Simple;
    /// In world units; 0 takes the sprite's own width or height.
    Vector2 Size{0, 0};
    bool FlipX = false;
    bool FlipY = false;

private:
    Extent Refresh() override;
    void Draw(DrawList& list, const View& view) override;
    void AddCover(Cover& cover, const View& view, int order) override;
    void OnEnable() override;
    void OnTransformChanged() override;
    bool JoinsGroups() const override { return true; }

    void Thaw();
    Rect LocalRect() const;
    Sheet Placement() const;

    Asset<Sprite> sprite;
    std::optional<Extent> frozenExtent;
    std::vector<SpriteQuad> frozenTiles;
};

/// Freezes the sprites at and below objects that will not move.
void CombineStatic(std::span<const Ref<SceneObject>> objects);

} // namespace Engine
