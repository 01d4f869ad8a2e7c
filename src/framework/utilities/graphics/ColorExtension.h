#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

/// Making colours, and copies with one channel changed. Nothing is clamped.
namespace Zeph::ColorExtension {

Color SetRed(Color c, float f);
Color SetGreen(Color c, float f);
Color SetBlue(Color c, float f);
Color SetAlpha(Color c, float f);
Color32 SetAlpha32(Color32 c, std::uint8_t f);

Color AddRed(Color c, float f);
Color AddGreen(Color c, float f);
Color AddBlue(Color c, float f);
Color AddAlpha(Color c, float f);

/// From channels of 0 to 255.
Color FromArgb(int a, int r, int g, int b);
Color FromRGB(int r, int g, int b);

Color Random();
Color RandomWithAlpha();

/// A texture of this one colour.
std::shared_ptr<Texture> CreateImage(Color c, int width, int height);

/// "FF7F00": no sign in front and no alpha.
std::string ToHex(Color c);

/// From one colour to white in the first half, and on to the other in the second.
Color LerpThroughWhite(Color a, Color b, float t);

/// Exact equality, in which NaN equals NaN.
bool IsSameAs(Color lhs, Color rhs);

} // namespace Zeph::ColorExtension
