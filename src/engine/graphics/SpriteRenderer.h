#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// Draws a sprite with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    static constexpr std::string_view TypeName = "SpriteRenderer";
    static void Describe(Fields<SpriteRenderer>& fields);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value);

    /// Works out its corners in the world once and keeps them until the object moves.
    void Freeze();

    SpriteMode Mode = SpriteMode::Simple;
    /// In world units; 0 takes the sprite's own width or height.
    Vector2 Size{0, 0};
    bool FlipX = false;
    bool FlipY = false;
    /// Turns it to face the camera, keeping its top towards the object's up.
    bool Billboard = false;

private:
    Extent Refresh() override;
    void Draw(DrawList& list, const View& view) override;
    void OnTransformChanged() override;

    Vector2 DrawnSize() const;
    Matrix4 ToWorld();

    Asset<Sprite> sprite;
    bool frozen = false;
    Extent frozenExtent;
    std::vector<SpriteQuad> frozenQuads;
};

/// Freezes the sprites at and below objects that will not move.
void CombineStatic(std::span<const Ref<SceneObject>> objects);

} // namespace Engine
