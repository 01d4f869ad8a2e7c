/*
 * Describes the scalars and value types, and holds the parts of type description that need no
 * template. Each TypeOf specialization calls BuiltIn, which fills in one lasting TypeInfo per type
 * on the first call and hands the same one out afterwards. Records also pass a List function,
 * which names their fields through Fields<T> and so stores how to reach each one from an untyped
 * address. InheritFrom copies a base's lists into a derived type, converting the record's address
 * on the way.
 */
#include "engine/base/Fields.h"

#include <charconv>

namespace Engine {
namespace {

/// Describes T on first use.
template <class T>
const TypeInfo& BuiltIn(TypeKind kind, std::string_view name, void (*listFields)(Fields<T>&) = nullptr) {
    // A local struct in a template is a different type for each T, so float and double do not
    // share one description.
    struct Described : TypeInfo {};
    TypeInfo& type = Enduring<Described>();
    // Create doubles as the mark of a description that is already filled in. Without this test
    // each call would append the fields again.
    if (type.Create) return type;

    type.Kind = kind;
    type.Name = name;
    type.Create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    // Nothing checks the untyped pointers: both must point to a live T.
    type.Assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    Fields<T> fields(type);
    if (listFields) listFields(fields);
    return type;
}

// The length is known at compile time, so Vector2 gets x and y, Vector3 adds z, and Vector4 and
// Quaternion add w. The constexpr tests also keep T::z from being named for a type that has none.
template <class T>
void ListAxes(Fields<T>& fields) {
    fields.Add("x", &T::x).Tag(1).Add("y", &T::y).Tag(2);
    if constexpr (T::length() > 2) fields.Add("z", &T::z).Tag(3);
    if constexpr (T::length() > 3) fields.Add("w", &T::w).Tag(4);
}

// Serves both Color and Color32, because Add takes a channel's type from its member pointer.
template <class T>
void ListChannels(Fields<T>& fields) {
    fields.Add("r", &T::r).Tag(1).Add("g", &T::g).Tag(2).Add("b", &T::b).Tag(3).Add("a", &T::a).Tag(4);
}

/// Column by column, each named after its row and column.
void ListCells(Fields<Matrix4>& fields) {
    static constexpr std::string_view Names[] = {"m00", "m10", "m20", "m30", "m01", "m11", "m21", "m31",
                                                 "m02", "m12", "m22", "m32", "m03", "m13", "m23", "m33"};
    for (int cell = 0; cell < 16; ++cell) {
        // A cell has no member pointer, so the function captures its number and indexes by column,
        // then row. Cell 6 is [1][2]: column 1, row 2, named m21, with tag 7.
        fields.Add(Names[cell], &TypeOf<float>,
                   [cell](void* matrix) -> void* { return &(*static_cast<Matrix4*>(matrix))[cell / 4][cell % 4]; });
        fields.Tag(cell + 1);
    }
}

// The order matters beyond the tags: read strictly, the JSON array [1, 2, 3, 4] fills x, y, width
// and height in turn.
void ListRect(Fields<Rect>& fields) {
    fields.Add("x", &Rect::x).Tag(1).Add("y", &Rect::y).Tag(2);
    fields.Add("width", &Rect::width).Tag(3).Add("height", &Rect::height).Tag(4);
}

void ListBounds(Fields<Bounds>& fields) {
    fields.Add("center", &Bounds::center).Tag(1).Add("extents", &Bounds::extents).Tag(2);
}

// Having one field, a mask can be written as a bare number where JSON is read strictly.
void ListLayerMask(Fields<LayerMask>& fields) {
    fields.Add("value", &LayerMask::value);
}

// Searches in list order and returns the first match, or null. The pointer leads into the vector,
// so it holds only until the vector grows.
template <class Info>
const Info* FindByName(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Info::Name);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

// The general TypeOf would stop at a static_assert for a scalar, which has neither a TypeName nor
// a Describe. These specializations take its place.
template <>
const TypeInfo& TypeOf<bool>() {
    return BuiltIn<bool>(TypeKind::Bool, "Boolean");
}

// C++ keeps char apart from the signed and unsigned byte types, so a character has its own kind
// and JSON reads it from a text, not a number.
template <>
const TypeInfo& TypeOf<char>() {
    return BuiltIn<char>(TypeKind::Char, "Char");
}

template <>
const TypeInfo& TypeOf<std::int8_t>() {
    return BuiltIn<std::int8_t>(TypeKind::SignedByte, "SByte");
}

template <>
const TypeInfo& TypeOf<std::uint8_t>() {
    return BuiltIn<std::uint8_t>(TypeKind::Byte, "Byte");
}

template <>
const TypeInfo& TypeOf<std::int16_t>() {
    return BuiltIn<std::int16_t>(TypeKind::Short, "Int16");
}

template <>
const TypeInfo& TypeOf<std::uint16_t>() {
    return BuiltIn<std::uint16_t>(TypeKind::UnsignedShort, "UInt16");
}

template <>
const TypeInfo& TypeOf<std::int32_t>() {
    return BuiltIn<std::int32_t>(TypeKind::Int, "Int32");
}

template <>
const TypeInfo& TypeOf<std::uint32_t>() {
    return BuiltIn<std::uint32_t>(TypeKind::UnsignedInt, "UInt32");
}

template <>
const TypeInfo& TypeOf<std::int64_t>() {
    return BuiltIn<std::int64_t>(TypeKind::Long, "Int64");
}

template <>
const TypeInfo& TypeOf<std::uint64_t>() {
    return BuiltIn<std::uint64_t>(TypeKind::UnsignedLong, "UInt64");
}

template <>
const TypeInfo& TypeOf<float>() {
    return BuiltIn<float>(TypeKind::Float, "Single");
}

template <>
const TypeInfo& TypeOf<double>() {
    return BuiltIn<double>(TypeKind::Double, "Double");
}

template <>
const TypeInfo& TypeOf<std::string>() {
    return BuiltIn<std::string>(TypeKind::String, "String");
}

template <>
const TypeInfo& TypeOf<Vector2>() {
    return BuiltIn<Vector2>(TypeKind::Record, "Vector2", ListAxes);
}

template <>
const TypeInfo& TypeOf<Vector3>() {
    return BuiltIn<Vector3>(TypeKind::Record, "Vector3", ListAxes);
}

template <>
const TypeInfo& TypeOf<Vector4>() {
    return BuiltIn<Vector4>(TypeKind::Record, "Vector4", ListAxes);
}

template <>
const TypeInfo& TypeOf<Quaternion>() {
    return BuiltIn<Quaternion>(TypeKind::Record, "Quaternion", ListAxes);
}

template <>
const TypeInfo& TypeOf<Matrix4>() {
    return BuiltIn<Matrix4>(TypeKind::Record, "Matrix4", ListCells);
}

template <>
const TypeInfo& TypeOf<Color>() {
    return BuiltIn<Color>(TypeKind::Record, "Color", ListChannels);
}

template <>
const TypeInfo& TypeOf<Color32>() {
    return BuiltIn<Color32>(TypeKind::Record, "Color32", ListChannels);
}

template <>
const TypeInfo& TypeOf<Rect>() {
    return BuiltIn<Rect>(TypeKind::Record, "Rect", ListRect);
}

template <>
const TypeInfo& TypeOf<Bounds>() {
    return BuiltIn<Bounds>(TypeKind::Record, "Bounds", ListBounds);
}

template <>
const TypeInfo& TypeOf<LayerMask>() {
    return BuiltIn<LayerMask>(TypeKind::Record, "LayerMask", ListLayerMask);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindByName(Fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindByName(Methods, name);
}

// Asking for the base first makes sure that its lists are complete before they are copied. Entries
// go after whatever the derived type has listed so far, so the place of the Inherit call decides
// the field order.
void InheritFrom(TypeInfo& type, TypeGetter getBase, void* (*upcast)(void*)) {
    const TypeInfo& base = getBase();
    type.Bases.push_back(getBase);
    type.Attributes.Items.insert(type.Attributes.Items.end(), base.Attributes.Items.begin(),
                                 base.Attributes.Items.end());

    for (const FieldInfo& field : base.Fields) {
        FieldInfo& inherited = type.Fields.emplace_back(field);
        // The copied function expects the address of a base record, which can differ from that of
        // the derived one, so upcast runs first. The capture refers to the base's own entry: the
        // base description must outlive this one, and its field list must not grow later.
        inherited.Address = [&field, upcast](void* record) { return field.Address(upcast(record)); };
        if (field.Changed) inherited.Changed = [&field, upcast](void* record) { field.Changed(upcast(record)); };
    }
    for (const MethodInfo& method : base.Methods) {
        type.Methods.push_back({method.Name, [&method, upcast](void* record, std::string_view argument) {
                                    method.Call(upcast(record), argument);
                                }});
    }
}

// The whole text must be a number that fits a float: "1.5" gives 1.5, while "1.5s", " 1.5" and an
// empty text throw.
float ParseArgument(std::string_view argument) {
    float number = 0;
    const char* const end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, number);
    if (error != std::errc() || stop != end) throw DataError("\"" + std::string(argument) + "\" is not a number");
    return number;
}

} // namespace Engine
