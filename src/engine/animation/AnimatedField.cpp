/*
 * Resolves a track name once to an owner and the addresses of its numbers, then reads and writes
 * the value as a Vector4 whatever the real type is. The constructor picks the object and the kind,
 * and BindField walks down the described fields to the memory. Angles, active and enabled have no
 * address and go through the owner's methods instead. Read and Write both switch on the kind
 * chosen at binding.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/base/Format.h"
#include "engine/scene/ObjectReader.h"

namespace Engine {
namespace {

/// Takes the name up to the next dot off the path.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('.'));
    // The last name has no dot behind it, so the length is capped: "color.a" leaves "a", and "a"
    // leaves an empty path.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

bool IsFewNumbers(const TypeInfo& type) {
    const auto isNumber = [](const FieldInfo& field) { return field.Type().Kind == TypeKind::Float; };
    return !type.Fields.empty() && type.Fields.size() <= 4 && std::ranges::all_of(type.Fields, isNumber);
}

const FieldInfo& RequireField(const TypeInfo& type, std::string_view name) {
    if (const FieldInfo* const field = type.FindField(name)) return *field;
    throw DataError(Format("unknown field \"{0}\"", name));
}

int PartOf(const TypeInfo& type, std::string_view name) {
    // RequireField returns an element of type.Fields, so the distance from the first one is the
    // index of the part.
    return static_cast<int>(&RequireField(type, name) - type.Fields.data());
}

} // namespace

AnimatedField::AnimatedField(std::string_view track, SceneObject& root) {
    const std::size_t colon = track.find(':');
    const SceneObject* const object =
        colon == track.npos ? &root : ObjectReader::FindBelow(root, track.substr(0, colon));
    if (!object) throw DataError("unknown object");
    owner = object->GetTransform();

    // Without a colon, npos + 1 wraps to 0 and the whole track is the property; "Arm:angle" gives
    // "angle".
    const std::string_view property = track.substr(colon + 1);
    std::string_view rest = property;
    const std::string_view name = TakeName(rest);
    if (name == "active") {
        kind = Kind::Active;
    } else if (name == "angle" || name == "euler") {
        kind = Kind::Angles;
        restAngles = object->GetTransform().LocalEulerAngles();
        // "angle" is short for "euler.z", so only that part is written.
        if (name == "angle") rest = "z";
        if (!rest.empty()) part = PartOf(TypeOf<Vector3>(), rest);
    } else if (name == "position" || name == "scale") {
        // Takes the whole property, since BindField cuts off the first name itself.
        BindField(property);
    } else {
        owner = ObjectReader::FindComponent(*object, name);
        if (!owner) throw DataError(Format("unknown component \"{0}\"", name));
        if (rest == "enabled") kind = Kind::Enabled;
        if (kind != Kind::Enabled) BindField(rest);
    }
}

void AnimatedField::BindField(std::string_view path) {
    record = owner->Record();
    // Stays the outermost field even when the path goes deeper, because its Changed callback is
    // the one that Write runs.
    field = &RequireField(owner->Type().Info(), TakeName(path));
    const TypeInfo* type = &field->Type();
    void* address = field->In(record);
    // Stops at a group of up to four floats even if a name is left; that name then becomes the
    // part.
    while (!path.empty() && !IsFewNumbers(*type)) {
        const FieldInfo& inner = RequireField(*type, TakeName(path));
        type = &inner.Type();
        address = inner.In(address);
    }

    addresses[0] = address;
    if (IsFewNumbers(*type)) {
        // Binds all parts even when the track names one, so that "position.x" and "position.y" get
        // equal addresses and count as the same field in IsSameAs.
        std::ranges::transform(type->Fields, addresses.begin(), [address](auto& number) { return number.In(address); });
        if (!path.empty()) part = PartOf(*type, path);
    } else if (type->Kind == TypeKind::Int) {
        kind = Kind::Whole;
    } else if (type->Kind == TypeKind::Bool) {
        kind = Kind::Flag;
    } else if (type->Kind != TypeKind::Float) {
        throw DataError("this field cannot be animated");
    }
}

bool AnimatedField::IsSameAs(const AnimatedField& other) const {
    return owner == other.owner && kind == other.kind && addresses == other.addresses;
}

Vector4 AnimatedField::Read() const {
    switch (kind) {
    case Kind::Whole: return Vector4(*static_cast<int*>(addresses[0]));
    case Kind::Flag: return Vector4(*static_cast<bool*>(addresses[0]));
    // These are the angles from the time of binding, not the present ones, so writing one part
    // sets the others back to them.
    case Kind::Angles: return {restAngles, 0};
    case Kind::Active: return Vector4(owner->GetSceneObject().IsActiveSelf());
    case Kind::Enabled: return Vector4(owner->IsEnabled());
    case Kind::Numbers: break;
    }
    Vector4 value;
    // Addresses are filled from the front, so the first null ends the value; parts beyond it stay
    // 0.
    for (int i = 0; i < 4 && addresses[i]; ++i) {
        value[i] = *static_cast<float*>(addresses[i]);
    }
    return value;
}

void AnimatedField::Write(Vector4 value, unsigned mask) const {
    Component* const component = owner.Get();
    if (!component) return;

    // A flag is on only from 1 upwards: a value blended to 0.5 counts as off.
    const bool flag = value.x >= 1;
    Vector4 merged = Read();
    for (int i = 0; i < 4; ++i) {
        if (mask & (1u << i)) merged[i] = value[i];
    }

    switch (kind) {
    // The three kinds with a setter must return from the switch: their field is null, and the line
    // after it reads through field.
    case Kind::Angles: return component->GetTransform().SetLocalEulerAngles(merged);
    case Kind::Active: return component->GetSceneObject().SetActive(flag);
    case Kind::Enabled: return component->SetEnabled(flag);
    case Kind::Whole: *static_cast<int*>(addresses[0]) = RoundToInt(value.x); break;
    case Kind::Flag: *static_cast<bool*>(addresses[0]) = flag; break;
    case Kind::Numbers:
        for (int i = 0; i < 4 && addresses[i]; ++i) {
            *static_cast<float*>(addresses[i]) = merged[i];
        }
    }
    // The memory was written directly, so this is how the owner learns of the new value.
    if (field->Changed) field->Changed(record);
}

} // namespace Engine
