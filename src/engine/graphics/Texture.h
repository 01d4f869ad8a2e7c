#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TextureFormat {
    Rgba,     ///< Four bytes a texel, the colour already multiplied by alpha.
    Coverage, ///< One byte a texel, drawn as white of that opacity.
};

/// Multiplies the colour of each four-byte texel by its alpha.
void Premultiply(std::span<std::uint8_t> texels);

/// A picture to draw with. It needs no graphics device until it is first drawn. Row 0 and v = 0 are the top.
class Texture {
public:
    static constexpr std::string_view TypeName = "Texture";

    /// A transparent texture.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
    /// A baked picture, which is read only once it is drawn.
    Texture(int width, int height, std::string resourceFile);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The repeating picture baked from an SVG file that has `data-texture`; null when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path);
    /// Decodes a PNG or JPEG file; null when it is neither.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> file);

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }

    /// Replaces a block with tightly packed rows in the texture's format.
    void SetTexels(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block);
    /// Replaces the whole of an `Rgba` texture.
    void SetPixels(std::span<const Color> colors);
    /// Empty for a baked picture.
    std::span<const std::uint8_t> Texels() const { return texels; }

    /// Has the device fetch it with the next frame, so that it does not stall the frame that first shows it.
    void Prefetch() const { wanted = true; }
    /// Has the device let go of it with the next frame, unless that frame still shows it.
    void Dismiss() const { wanted = false; }

    /// Whether coordinates outside 0 to 1 wrap round; otherwise they stop at the edge.
    bool Repeats = false;

private:
    friend class Device;

    /// Every texture that exists.
    static std::vector<Texture*>& All();

    int width;
    int height;
    TextureFormat format = TextureFormat::Rgba;
    std::string resourceFile;
    std::vector<std::uint8_t> texels;

    // The device's bookkeeping.
    mutable unsigned deviceName = 0;
    mutable bool changed = true;
    mutable bool wanted = false;
};

} // namespace Engine
