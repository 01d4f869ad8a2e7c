#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Engine {

/// The value a share t along a curve of evenly spaced values, or `otherwise` when there are none.
template <class T>
T SampleCurve(const std::vector<T>& values, float t, const T& otherwise) {
    if (values.size() < 2) return values.empty() ? otherwise : values.front();
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), values.size() - 2);
    return LerpUnclamped(values[index], values[index + 1], place - static_cast<float>(index));
}

} // namespace Engine
