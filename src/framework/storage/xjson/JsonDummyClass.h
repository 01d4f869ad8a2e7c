#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

#include <optional>
#include <string>
#include <vector>

/// An empty list of each common element type, for builds that drop the code of types which nothing names.
namespace Zeph::XJson::JsonDummyClass {

inline std::vector<bool> GetBoolDummy() {
    return {};
}

inline std::vector<int> GetIntDummy() {
    return {};
}

inline std::vector<std::string> GetStringDummy() {
    return {};
}

inline std::vector<float> GetFloatDummy() {
    return {};
}

inline std::vector<Vector3> GetVector3Dummy() {
    return {};
}

inline std::vector<Vector2> GetVector2Dummy() {
    return {};
}

inline std::optional<int> int__;

} // namespace Zeph::XJson::JsonDummyClass
