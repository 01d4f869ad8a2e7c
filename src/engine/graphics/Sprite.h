#pragma once

#include "engine/graphics/Texture.h"

#include <array>
#include <map>

namespace Engine {

/// A rectangle with a part of a texture on it. `UvMin` belongs to the corner `Min`, the bottom left.
struct SpriteQuad {
    Vector2 Min, Max;
    Vector2 UvMin, UvMax;
};

/// How a sprite fills a rectangle.
enum class SpriteMode {
    Simple, ///< Stretched as a whole.
    Sliced, ///< The borders keep their size and the middle stretches.
    Tiled,  ///< The borders keep their size and the middle repeats.
};

constexpr auto EnumNames(SpriteMode) {
    return std::to_array<std::string_view>({"Simple", "Sliced", "Tiled"});
}

/// A picture in a texture. Lengths are in texels, measured from the bottom left of the picture as it was drawn.
struct Sprite {
    static constexpr std::string_view TypeName = "Sprite";

    /// Finds "ATLAS/NAME"; null when there is none.
    static std::shared_ptr<Sprite> Load(std::string_view path);
    /// A sprite of the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);

    /// The size in world units.
    Vector2 WorldSize() const { return Size / PixelsPerUnit; }

    /// `Patches`, or else `Trimmed` alone.
    std::span<const SpriteQuad> Parts() const { return Patches.empty() ? std::span(&Trimmed, 1) : Patches; }

    /// Adds the quads that fill the rectangle from `min` to `max`. Borders and tiles take `unitsPerTexel` a texel, and
    /// `scroll` shifts the tiles by that share of one.
    void Fill(std::vector<SpriteQuad>& quads, SpriteMode mode, Vector2 min, Vector2 max, float unitsPerTexel,
              Vector2 scroll = {0, 0}) const;

    std::string Name;
    std::shared_ptr<Texture> Page;
    Vector2 Size{0, 0};
    /// In shares of `Size`.
    Vector2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100;
    /// Left, bottom, right, top.
    Vector4 Border{0, 0, 0, 0};
    /// What is left after the transparent margins were cut off, and where it lies in `Page`.
    SpriteQuad Trimmed{};
    /// For a large picture with wide gaps, the parts of `Trimmed` that are worth drawing; otherwise empty.
    std::vector<SpriteQuad> Patches;
    /// The largest part that lets nothing through; it may be empty.
    Rect Solid;
};

/// The sprites baked from one folder of assets/art.
struct SpriteAtlas {
    static constexpr std::string_view TypeName = "SpriteAtlas";

    /// Null when there is no such atlas.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view name);

    std::map<std::string, Sprite, std::less<>> Sprites;
};

} // namespace Engine
