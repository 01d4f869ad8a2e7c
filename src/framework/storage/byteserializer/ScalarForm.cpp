#include "framework/storage/byteserializer/ScalarForm.h"

namespace Zeph::BSExtension {
namespace {

using Wire = WireFormat;

template <class Value>
bool IsZero(const void* value) {
    return *static_cast<const Value*>(value) == Value();
}

/// A value of type `Value` that the stream holds as a `Written`, by the writer and the reader of that.
template <class Value, class Written, void (*WriteAs)(Written), Written (*ReadAs)(ByteView)>
constexpr ScalarForm FormAs(WireType wire) {
    return {wire, [](const void* value) { WriteAs(static_cast<Written>(*static_cast<const Value*>(value))); },
            [](ByteView data, void* value) { *static_cast<Value*>(value) = static_cast<Value>(ReadAs(data)); },
            &IsZero<Value>};
}

constexpr ScalarForm FlagForm = FormAs<bool, bool, &Wire::WriteBool, &Wire::ReadBool>(WireType::Variant);
constexpr ScalarForm ByteForm =
    FormAs<std::uint8_t, std::int32_t, &Wire::WriteInt32Variant, &Wire::ReadInt32Variant>(WireType::Variant);
constexpr ScalarForm UInt16Form =
    FormAs<std::uint16_t, std::uint16_t, &Wire::WriteUInt16Variant, &Wire::ReadUInt16Variant>(WireType::Variant);
constexpr ScalarForm Int32Form =
    FormAs<std::int32_t, std::int32_t, &Wire::WriteInt32Variant, &Wire::ReadInt32Variant>(WireType::Variant);
constexpr ScalarForm UInt32Form =
    FormAs<std::uint32_t, std::uint32_t, &Wire::WriteUInt32Variant, &Wire::ReadUInt32Variant>(WireType::Variant);
constexpr ScalarForm Int64Form =
    FormAs<std::int64_t, std::int64_t, &Wire::WriteInt64Variant, &Wire::ReadInt64Variant>(WireType::Variant);
constexpr ScalarForm UInt64Form =
    FormAs<std::uint64_t, std::uint64_t, &Wire::WriteUInt64Variant, &Wire::ReadUInt64Variant>(WireType::Variant);
// A float that is 0 is left out, and so is -0.0, which reads back as +0.0; NaN is written.
constexpr ScalarForm FloatForm = FormAs<float, float, &Wire::WriteFloat, &Wire::ReadFloat>(WireType::Fixed32);

/// A text is written even when it is empty; only an absent optional one is left out.
constexpr ScalarForm TextForm = {
    WireType::Length, [](const void* text) { Wire::WriteString(*static_cast<const std::string*>(text)); },
    [](ByteView data, void* text) { *static_cast<std::string*>(text) = Wire::ReadString(data).value_or(""); },
    [](const void*) { return false; }};

} // namespace

const ScalarForm* ScalarFormOf(const TypeInfo& type) {
    switch (type.Kind) {
    case TypeKind::Bool: return &FlagForm;
    case TypeKind::Byte: return &ByteForm;
    case TypeKind::UnsignedShort: return &UInt16Form;
    case TypeKind::Int: return &Int32Form;
    case TypeKind::UnsignedInt: return &UInt32Form;
    case TypeKind::Long: return &Int64Form;
    case TypeKind::UnsignedLong: return &UInt64Form;
    case TypeKind::Float: return &FloatForm;
    case TypeKind::String: return &TextForm;
    case TypeKind::Enum: return ScalarFormOf(type.Element());
    default: return nullptr;
    }
}

} // namespace Zeph::BSExtension
