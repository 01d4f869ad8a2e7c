/*
 * Builds colours and altered copies, converting between integer channels of 0 to 255 and floats
 * where 1 is full. Colours pass by value, so the caller's own stays as it was; the Add functions
 * compute a sum and leave the copying to the Set ones.
 */
#include "framework/utilities/graphics/ColorExtension.h"

#include "engine/base/Random.h"
#include "engine/graphics/Texture.h"

#include <cstdio>

namespace Zeph::ColorExtension {
namespace {

constexpr float FullChannel = 255;

std::string HexOf(float channel) {
    // Two digits are the minimum, not the limit: 0.5 gives "7F", but 2 gives "1FE", and a negative
    // channel wraps to eight digits as unsigned. The buffer has room for those and the terminator.
    char digits[sizeof "FFFFFFFF"];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(TruncateToInt(channel * FullChannel)));
    return digits;
}

bool IsSame(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

Color SetRed(Color c, float f) {
    return {f, c.g, c.b, c.a};
}

Color SetGreen(Color c, float f) {
    return {c.r, f, c.b, c.a};
}

Color SetBlue(Color c, float f) {
    return {c.r, c.g, f, c.a};
}

Color SetAlpha(Color c, float f) {
    return c.WithAlpha(f);
}

Color32 SetAlpha32(Color32 c, std::uint8_t f) {
    return {c.r, c.g, c.b, f};
}

Color AddRed(Color c, float f) {
    return SetRed(c, c.r + f);
}

Color AddGreen(Color c, float f) {
    return SetGreen(c, c.g + f);
}

Color AddBlue(Color c, float f) {
    return SetBlue(c, c.b + f);
}

Color AddAlpha(Color c, float f) {
    return SetAlpha(c, c.a + f);
}

Color FromArgb(int a, int r, int g, int b) {
    return FromRGB(r, g, b).WithAlpha(a / FullChannel);
}

Color FromRGB(int r, int g, int b) {
    return {r / FullChannel, g / FullChannel, b / FullChannel, 1};
}

Color Random() {
    return {Engine::Random::Value(), Engine::Random::Value(), Engine::Random::Value(), 1};
}

Color RandomWithAlpha() {
    const Color opaque = Random();
    // Alpha is drawn last, so the other channels match what Random would give from the same
    // generator state.
    return opaque.WithAlpha(Engine::Random::Value());
}

std::shared_ptr<Texture> CreateImage(Color c, int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->SetPixels(std::vector<Color>(width * height, c));
    return texture;
}

std::string ToHex(Color c) {
    return HexOf(c.r) + HexOf(c.g) + HexOf(c.b);
}

Color LerpThroughWhite(Color a, Color b, float t) {
    // Each half is stretched to a full blend: 0.25 is halfway to white, 0.5 is white, and 0.75 is
    // halfway from white to the second colour.
    return t < 0.5f ? Lerp(a, Color::White(), 2 * t) : Lerp(Color::White(), b, 2 * t - 1);
}

bool IsSameAs(Color lhs, Color rhs) {
    return IsSame(lhs.r, rhs.r) && IsSame(lhs.g, rhs.g) && IsSame(lhs.b, rhs.b) && IsSame(lhs.a, rhs.a);
}

} // namespace Zeph::ColorExtension
