/*
 * Holds pictures in one of two forms: texels in memory, or the name of a resource file with
 * `texels` left empty. Colours given as `Color` or decoded from a file are premultiplied on the
 * way in, while SetTexels takes its bytes as they are. Each texture lists itself in All from
 * construction to destruction.
 */
#include "engine/graphics/Texture.h"

#include "engine/assets/Resources.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/PngReader.h"

#include <stb/stb_image.h>

#include <cstring>

namespace Engine {
namespace {

struct Living {
    std::vector<Texture*> Textures;
};

int BytesPerTexel(TextureFormat format) {
    return format == TextureFormat::Rgba ? 4 : 1;
}

} // namespace

// Adding 127 rounds to the nearest value: 150 at alpha 200 becomes 118, where plain division would
// give 117. The length must be a multiple of four, and a second call would darken the colours
// again.
void Premultiply(std::span<std::uint8_t> texels) {
    for (std::size_t i = 0; i < texels.size(); i += 4) {
        const unsigned alpha = texels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            texels[channel] = static_cast<std::uint8_t>((texels[channel] * alpha + 127) / 255);
        }
    }
}

Texture::Texture(int width, int height, TextureFormat format) : width(width), height(height), format(format) {
    if (width < 0 || height < 0) throw std::invalid_argument("A texture cannot have a negative size.");
    texels.resize(static_cast<std::size_t>(width) * height * BytesPerTexel(format));
    // Listed last, because a constructor that throws runs no destructor, and the list would keep a
    // pointer to nothing.
    All().push_back(this);
}

Texture::Texture(int width, int height, std::string resourceFile)
    : width(width), height(height), resourceFile(std::move(resourceFile)) {
    All().push_back(this);
}

Texture::~Texture() {
    Device::Release(*this);
    std::erase(All(), this);
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    const std::string file = "Textures/" + std::string(path) + ".png";
    if (!Resources::Exists(file)) return nullptr;
    const PngReader png(file);
    const auto texture = std::make_shared<Texture>(png.Width(), png.Height(), file);
    texture->Repeats = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> file) {
    int width = 0, height = 0;
    // The final 4 asks for four channels whatever the file has, so the copy below matches an
    // `Rgba` texture byte for byte.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr, 4),
        &stbi_image_free);
    if (!decoded) return nullptr;

    auto texture = std::make_shared<Texture>(width, height);
    std::memcpy(texture->texels.data(), decoded.get(), texture->texels.size());
    Premultiply(texture->texels);
    return texture;
}

void Texture::SetTexels(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block) {
    const std::size_t size = BytesPerTexel(format), row = blockWidth * size;
    // The test for negative values comes first, as `row` is unsigned and means nothing for a
    // negative width. A baked picture is refused, having no texels to replace.
    if (std::min({x, y, blockWidth, blockHeight}) < 0 || x + blockWidth > width || y + blockHeight > height ||
        block.size() < row * blockHeight || !resourceFile.empty()) {
        throw std::out_of_range("The block does not fit the texture.");
    }
    for (std::size_t line = 0; line < static_cast<std::size_t>(blockHeight); ++line) {
        // In an `Rgba` texture 8 wide, a block at x = 2, y = 1 starts at byte (1 * 8 + 2) * 4 =
        // 40.
        std::copy_n(block.begin() + line * row, row, texels.begin() + ((y + line) * width + x) * size);
    }
    changed = true;
}

void Texture::SetPixels(std::span<const Color> colors) {
    std::vector<std::uint8_t> block;
    for (const Color color : colors) {
        const Color32 bytes = ToColor32(color);
        block.insert(block.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
    }
    Premultiply(block);
    SetTexels(0, 0, width, height, block);
}

std::vector<Texture*>& Texture::All() {
    return Lasting<Living>().Textures;
}

} // namespace Engine
