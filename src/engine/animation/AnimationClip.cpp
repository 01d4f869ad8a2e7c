/*
 * Reads keyframes from their short JSON form and computes the value of a track at a given time.
 * ReadKeyframe turns numbers, flags, colours and lists into a Vector4 with a width, so that
 * Evaluate treats them all alike. Evaluate finds the keys on both sides of the time and either
 * eases between them or follows a spline, whose slopes also need the next key further out on each
 * side. It relies on its caller for at least one key and for keys in time order.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"

namespace Engine {
namespace {

void ReadKeyframe(const JsonValue& json, void* record) {
    Keyframe& key = *static_cast<Keyframe*>(record);
    const JsonValue::Array& items = json.Items();
    if (items.size() < 2 || items.size() > 3) throw DataError("a key is [time, value] or [time, value, ease]");
    key.Time = static_cast<float>(items[0].Number());
    // Without a third item the optional stays empty, and Evaluate falls back to the clip's easing.
    if (items.size() == 3) ReadJson(items[2], TypeOf<Ease>(), &key.Easing.emplace());

    const JsonValue& value = items[1];
    if (value.IsText()) {
        Color color;
        ReadJson(value, TypeOf<Color>(), &color);
        key.Value = {color.r, color.g, color.b, color.a};
        key.Width = 4;
    } else if (value.IsArray()) {
        ReadJson(value, TypeOf<Vector4>(), &key.Value, {.Strict = true});
        key.Width = static_cast<int>(value.Items().size());
    } else if (value.IsNumber()) {
        // Fills all four parts and leaves the width at 1, so that one number can serve a field of
        // any size.
        key.Value = Vector4(static_cast<float>(value.Number()));
    } else {
        // A flag holds until the next key.
        key.Value = Vector4(value.Flag());
        // Replaces an ease given as the third item, since a flag has nothing between its two
        // values.
        key.Easing = Ease::Step;
    }
}

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.7f;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Step: return 0;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Goes past the goal and comes back: 0 at t = 0, 1.0875 at t = 0.5 and 1 at t = 1. The caller
    // must therefore blend without clamping.
    case Ease::Back: return 1 - rest * rest * ((Overshoot + 1) * rest - Overshoot);
    default: return t;
    }
}

struct Point {
    float time;
    Vector4 value;
};

/// The harmonic mean of the slopes on both sides, and flat at a peak, so that the curve never overshoots a key.
Vector4 SlopeAt(const Point& before, const Point& at, const Point& after) {
    Vector4 slope;
    // Beyond a held end the neighbour is the key itself, with the same time; the slope stays flat
    // and nothing is divided by zero.
    if (before.time >= at.time || at.time >= after.time) return slope;
    const Vector4 in = (at.value - before.value) / (at.time - before.time);
    const Vector4 out = (after.value - at.value) / (after.time - at.time);
    for (int part = 0; part < 4; ++part) {
        // Slopes of 1 and 3 give 1.5; slopes of opposite sign, or a flat side, leave 0.
        if (in[part] * out[part] > 0) slope[part] = 2 * in[part] * out[part] / (in[part] + out[part]);
    }
    return slope;
}

} // namespace

void Keyframe::Describe(Fields<Keyframe>& fields) {
    fields.Mark(JsonShorthand{ReadKeyframe});
    fields.Add("time", &Keyframe::Time);
    fields.Add("value", &Keyframe::Value);
    fields.Add("width", &Keyframe::Width);
    fields.Add("ease", &Keyframe::Easing);
}

void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
    fields.Add("time", &AnimationEvent::Time);
    fields.Add("method", &AnimationEvent::Method);
    fields.Add("argument", &AnimationEvent::Argument);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("name", &AnimationClip::Name);
    fields.Add("length", &AnimationClip::Length);
    fields.Add("loop", &AnimationClip::Loops);
    fields.Add("ease", &AnimationClip::Easing);
    fields.Add("tracks", &AnimationClip::Tracks);
    fields.Add("events", &AnimationClip::Events);
}

Vector4 AnimationClip::Evaluate(const std::vector<Keyframe>& keys, float time) const {
    // In a loop that leaves room after its last key, the keys repeat in both directions; otherwise the ends hold.
    const int count = static_cast<int>(keys.size());
    const bool wraps = Loops && keys.back().Time - keys.front().Time < Length;
    // The index can be as low as -2, so two counts are added to keep the remainder from being
    // negative, even with a single key.
    const auto indexOf = [&](int i) { return wraps ? (i + 2 * count) % count : std::clamp(i, 0, count - 1); };
    const auto pointAt = [&](int i) {
        const Keyframe& key = keys[indexOf(i)];
        // With three keys, index -1 is key 2 one lap earlier, so its time is moved back by one
        // Length.
        const int laps = wraps ? (i - indexOf(i)) / count : 0;
        return Point{key.Time + static_cast<float>(laps) * Length, key.Value};
    };

    // The first key later than the time, so a time exactly on a key starts from that key.
    const int next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Keyframe::Time) - keys.begin());
    const Point from = pointAt(next - 1);
    const Point to = pointAt(next);
    const float span = to.time - from.time;
    const float t = InverseLerp(from.time, to.time, time);
    const Ease ease = keys[indexOf(next - 1)].Easing.value_or(Easing);
    if (ease != Ease::Spline) return LerpUnclamped(from.value, to.value, Eased(ease, t));

    // Multiplying by the span turns a slope per second into a slope per unit of t.
    const Vector4 leaving = SlopeAt(pointAt(next - 2), from, to) * span;
    const Vector4 arriving = SlopeAt(from, to, pointAt(next + 1)) * span;
    // A cubic Hermite curve: the first term blends the two values with flat ends, and the second,
    // which is 0 at both keys, bends it to the slopes. From 0 to 1 with both slopes 1, t = 0.25
    // gives 0.15625 + 0.09375 = 0.25, a straight line.
    return LerpUnclamped(from.value, to.value, Eased(Ease::InOut, t)) +
           (leaving * (1 - t) - arriving * t) * t * (1 - t);
}

} // namespace Engine
