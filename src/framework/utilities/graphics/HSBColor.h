#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

#include <string>

namespace Zeph {

/// A colour as hue (a share of a full turn), saturation, brightness and alpha, each from 0 to 1.
struct HSBColor {
    HSBColor() = default;
    HSBColor(float h, float s, float b, float a = 1) : h(h), s(s), b(b), a(a) {}
    explicit HSBColor(Color color) : HSBColor(FromColor(color)) {}

    static HSBColor FromColor(Color color);
    static Color ToColor(HSBColor color) { return color.ToColor(); }
    Color ToColor() const;

    /// Turns the hue the shorter way round. Black and grey have no hue of their own and take that of the other end.
    static HSBColor Lerp(HSBColor from, HSBColor to, float t);

    std::string ToString() const;

    /// Logs a few conversions for checking by eye.
    static void Test();

    float h = 0, s = 0, b = 0, a = 0;
};

} // namespace Zeph
