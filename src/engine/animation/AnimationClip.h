#pragma once

#include "engine/base/Fields.h"

#include <array>

namespace Engine {

/// How a value travels from one key to the next. Spline flows through the keys without stopping at them.
enum class Ease { Spline, Linear, Step, In, Out, InOut, Back };

constexpr std::array<std::string_view, 7> EnumNames(Ease) {
    return {"Spline", "Linear", "Step", "In", "Out", "InOut", "Back"};
}

/// Written as [time, value] or [time, value, ease]. The value is a number, a flag, a colour or up to four numbers.
struct Keyframe {
    static constexpr std::string_view TypeName = "Keyframe";
    static void Describe(Fields<Keyframe>& fields);

    float Time = 0;
    Vector4 Value;
    /// How many numbers of the value were given. One number stands for all parts of a field.
    int Width = 1;
    /// For the way to the next key; the clip's own when absent.
    std::optional<Ease> Easing;
};

/// Written as [time, "Method"] or [time, "Method", "argument"]: calls that method on the nearest component, from the
/// animated object up, that lists it.
struct AnimationEvent {
    static constexpr std::string_view TypeName = "AnimationEvent";
    static void Describe(Fields<AnimationEvent>& fields);

    float Time = 0;
    std::string Method;
    std::string Argument;
};

/// Keyframes for fields anywhere in a hierarchy.
///
/// A track is named "Object:property", or just "property" for the animated object itself. The properties are position,
/// scale, angle, euler, active, "Type.enabled" and "Type.field"; ".x" or ".a" after one picks a part of it.
struct AnimationClip {
    static constexpr std::string_view TypeName = "AnimationClip";
    static void Describe(Fields<AnimationClip>& fields);

    /// A looping clip goes on from its last key to its first.
    Vector4 Evaluate(const std::vector<Keyframe>& keys, float time) const;

    std::string Name;
    float Length = 1;
    bool Loops = false;
    Ease Easing = Ease::Spline;
    std::map<std::string, std::vector<Keyframe>> Tracks;
    std::vector<AnimationEvent> Events;
};

} // namespace Engine
