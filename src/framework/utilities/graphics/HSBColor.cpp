/*
 * Converts colours between RGB and HSB and blends them in HSB. FromColor derives the hue from the
 * strongest channel and the spread between strongest and weakest, called chroma here; ToColor
 * reverses this by picking one of six sectors. The helpers work in degrees, while the struct
 * stores the hue as a share of a turn.
 */
#include "framework/utilities/graphics/HSBColor.h"

#include "framework/runtime/logging/ZephLogger.h"

namespace Zeph {
namespace {

constexpr float FullTurn = 360;
/// The degrees from a primary colour to a secondary one.
constexpr float Sector = 60;

float HueInDegrees(Color color, float max, float chroma) {
    // Grey has no spread, and going on would divide by zero.
    if (chroma == 0) return 0;
    // On a tie green wins over blue, and blue over red. Yellow (1, 1, 0) gives -1 * 60 + 120 = 60.
    if (color.g == max) return (color.b - color.r) / chroma * Sector + 120;
    if (color.b == max) return (color.r - color.g) / chroma * Sector + 240;
    // Hues just below red come out negative and are lifted by a turn: (1, 0, 0.5) gives -30, then
    // 330.
    return (color.g - color.b) / chroma * Sector + (color.g < color.b ? FullTurn : 0);
}

// In each sector one channel is at max, one at min, and the third ramps between them. At 30
// degrees with max and chroma 1, the result is (1, 0.5, 0).
Vector3 ChannelsOf(float degrees, float max, float chroma) {
    const float min = max - chroma;
    const auto rising = [&](float start) { return min + chroma * (degrees - start) / Sector; };
    const auto falling = [&](float end) { return min + chroma * (end - degrees) / Sector; };

    if (degrees < 60) return {max, rising(0), min};
    if (degrees < 120) return {falling(120), max, min};
    if (degrees < 180) return {min, max, rising(120)};
    if (degrees < 240) return {min, falling(240), max};
    if (degrees < 300) return {rising(240), min, max};
    // Includes 360 itself, so a hue of 1 is red, just like 0.
    if (degrees <= FullTurn) return {max, min, falling(FullTurn)};
    return {0, 0, 0};
}

float LerpHue(float from, float to, float t) {
    float turn = Repeat(to * FullTurn - from * FullTurn, FullTurn);
    // From 350 to 10 degrees the turn is 20; from 10 to 350 it is 340, which becomes -20. Exactly
    // half a turn stays positive.
    if (turn > FullTurn / 2) turn -= FullTurn;
    const float degrees = from * FullTurn + turn * Clamp01(t);
    return (degrees < 0 || degrees > FullTurn ? Repeat(degrees, FullTurn) : degrees) / FullTurn;
}

} // namespace

HSBColor HSBColor::FromColor(Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // Black would make the saturation divide by zero.
    if (max <= 0) return {0, 0, 0, color.a};
    return {HueInDegrees(color, max, max - min) * (1 / FullTurn), (max - min) / max, max, color.a};
}

Color HSBColor::ToColor() const {
    // Brightness times saturation restores the chroma that FromColor divided by max.
    const Vector3 channels = s == 0 ? Vector3(b) : ChannelsOf(h * FullTurn, b, b * s);
    return {Clamp01(channels.x), Clamp01(channels.y), Clamp01(channels.z), a};
}

HSBColor HSBColor::Lerp(HSBColor from, HSBColor to, float t) {
    const float brightness = Engine::Lerp(from.b, to.b, t);
    const float alpha = Engine::Lerp(from.a, to.a, t);
    // Black is tested before grey because it lacks a meaningful saturation as well as a hue, so
    // both come from the other end.
    if (from.b == 0) return {to.h, to.s, brightness, alpha};
    if (to.b == 0) return {from.h, from.s, brightness, alpha};

    const float saturation = Engine::Lerp(from.s, to.s, t);
    if (from.s == 0) return {to.h, saturation, brightness, alpha};
    if (to.s == 0) return {from.h, saturation, brightness, alpha};
    return {LerpHue(from.h, to.h, t), saturation, brightness, alpha};
}

std::string HSBColor::ToString() const {
    return Format("H:{0} S:{1} B:{2}", h, s, b);
}

void HSBColor::Test() {
    const std::pair<const char*, Color> samples[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}}, {"blue", {0, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"white", {1, 1, 1, 1}}, {"0.4, 1f, 0.84", {0.4f, 1, 0.84f, 1}},
    };
    for (const auto& [name, color] : samples) {
        ZephLogger::LogFormat("{0}: {1}", name, FromColor(color).ToString());
    }

    const Color back = FromColor({0.643137f, 0.321568f, 0.329411f, 1}).ToColor();
    ZephLogger::LogFormat("164,82,84   .... 0.643137f, 0.321568f, 0.329411f  :RGBA({0}, {1}, {2}, {3})", back.r, back.g,
                          back.b, back.a);
}

} // namespace Zeph
