#include "framework/storage/byteserializer/BSExtension.h"

#include "engine/base/VisitNumber.h"
#include "framework/storage/byteserializer/BSInclude.h"
#include "framework/storage/byteserializer/WireFormat.h"

#include <cxxabi.h>

namespace Zeph::BSExtension {
namespace {

using Wire = WireFormat;

/// Only a type that contains itself can come near this; it keeps hostile data off the end of the stack.
constexpr int DeepestNesting = 128;

[[noreturn]] void RejectType(const TypeInfo& type) {
    throw std::logic_error("The byte format has no form for a field of type '" + std::string(type.Name) + "'");
}

template <class Match>
const BSInclude* FindInclude(const TypeInfo& type, Match matches) {
    for (const std::any& attribute : type.Attributes.Items) {
        const auto* include = std::any_cast<BSInclude>(&attribute);
        if (include && matches(*include)) return include;
    }
    return nullptr;
}

/// An included type leaves the fields that it inherits to its base.
std::span<const FieldInfo> OwnFields(const TypeInfo& type) {
    const BSInclude* asIncluded = FindInclude(type, [&](const BSInclude& include) { return &include.Type() == &type; });
    return std::span(type.Fields).subspan(asIncluded ? asIncluded->BaseType().Fields.size() : 0);
}

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    const std::string fullName = name ? name.get() : type.name();
    return fullName.substr(fullName.rfind(':') + 1);
}

WireType WireTypeOf(const TypeInfo& type) {
    switch (type.Kind) {
    case TypeKind::Optional: return WireTypeOf(type.Element());
    case TypeKind::Float: return WireType::Fixed32;
    case TypeKind::String:
    case TypeKind::Record:
    case TypeKind::List: return WireType::Length;
    default: return WireType::Variant;
    }
}

bool IsLeftOut(const TypeInfo& type, const void* value) {
    if (type.Kind == TypeKind::Optional) return type.Count(value) == 0;
    if (type.Kind == TypeKind::Bool) return !*static_cast<const bool*>(value);
    bool isZero = false;
    VisitNumber(type, const_cast<void*>(value), [&](auto number) { isZero = number == 0; });
    return isZero;
}

template <class Content>
void WriteBlock(Content writeContent) {
    const int offset = Wire::GetOffset();
    writeContent();
    Wire::EndOffset(offset);
}

template <class Number>
void WriteNumber(Number number) {
    if constexpr (std::is_floating_point_v<Number>) {
        Wire::WriteFloat(static_cast<float>(number));
    } else if constexpr (sizeof(Number) == sizeof(std::int64_t)) {
        Wire::WriteInt64Variant(static_cast<std::int64_t>(number));
    } else {
        Wire::WriteInt32Variant(static_cast<std::int32_t>(number));
    }
}

void WriteValue(const TypeInfo& type, const void* value) {
    switch (type.Kind) {
    case TypeKind::Bool: return Wire::WriteBool(*static_cast<const bool*>(value));
    case TypeKind::String: return Wire::WriteString(*static_cast<const std::string*>(value));
    case TypeKind::Record: return WriteBlock([&] { ToBSArray(type, value); });
    case TypeKind::List:
        return WriteBlock([&] {
            const std::size_t count = type.Count(value);
            Wire::WriteInt32Variant(static_cast<std::int32_t>(count));
            for (std::size_t i = 0; i < count; ++i) {
                WriteValue(type.Element(), type.At(value, i));
            }
        });
    case TypeKind::Optional:
        if (type.Count(value) > 0) return WriteValue(type.Element(), type.At(value, 0));
        // Only a list has to hold the place of something absent.
        if (type.Element().Kind == TypeKind::String) return Wire::WriteString(std::nullopt);
        if (type.Element().Kind == TypeKind::Record) return WriteBlock([] {});
        RejectType(type.Element());
    case TypeKind::Double: RejectType(type);
    default:
        if (!VisitNumber(type, const_cast<void*>(value), [](auto number) { WriteNumber(number); })) RejectType(type);
    }
}

void WriteIncluded(const TypeInfo& type, const void* record) {
    const auto isOurs = [&](const BSInclude& include) { return &include.BaseType() == &type; };
    const BSInclude* first = FindInclude(type, isOurs);
    if (!first || *first->Identify(record) == *first->BaseIdentity) return;

    void* base = const_cast<void*>(record);
    const BSInclude* match =
        FindInclude(type, [&](const BSInclude& each) { return isOurs(each) && each.Downcast(base); });
    if (!match) {
        throw std::invalid_argument("Unexpected Type: Parent: " + std::string(type.Name) +
                                    ", Child: " + NameOf(*first->Identify(record)));
    }
    Wire::WriteToken(match->Tag, WireType::Length);
    WriteValue(match->Type(), match->Downcast(base));
}

template <class... Types>
bool IsOneOf(const TypeInfo& type) {
    return ((&type == &TypeOf<Types>()) || ...);
}

bool IsValueType(const TypeInfo& type) {
    return IsOneOf<Vector2, Vector3, Vector4, Rect, Color, Quaternion, Matrix4, Bounds>(type);
}

// The components that the writer left out are 0, which a new quaternion or matrix is not.
void ZeroComponents(const TypeInfo& type, void* value) {
    if (type.Kind == TypeKind::Float) *static_cast<float*>(value) = 0;
    for (const FieldInfo& component : type.Fields) {
        ZeroComponents(component.Type(), component.In(value));
    }
}

class Reader {
public:
    explicit Reader(ByteView data) : data(data) {}

    /// The derived record that took the place of the one being read, if the stream named one.
    struct Replacement {
        const BSInclude* Include = nullptr;
        AnyRecord Record;
    };

    Replacement ReadFields(const TypeInfo& type, void* record, int tag) {
        Replacement replacement;
        const std::span<const FieldInfo> fields = OwnFields(type);
        const auto isTagged = [&](const BSInclude& include) {
            return include.Tag == tag && &include.BaseType() == &type;
        };
        for (; tag > 0; tag = Wire::ReadToken(data)) {
            if (const auto field = std::ranges::find(fields, tag, &FieldInfo::Tag); field != fields.end()) {
                ReadField(*field, record);
            } else if (const BSInclude* include = FindInclude(type, isTagged)) {
                replacement = {include, include->Create()};
                record = replacement.Record.get();
                ReadRecord(include->Type(), include->Downcast(record));
            } else {
                Wire::ReadSkip(data);
            }
        }
        return replacement;
    }

private:
    void ReadField(const FieldInfo& field, void* record) {
        const TypeInfo& type = field.Type();
        void* value = field.In(record);
        // What the stream holds replaces the old value; it is not merged into it.
        if (type.Kind == TypeKind::Record && !IsValueType(type)) ResetToDefault(type, value);
        if (type.Resize) type.Resize(value, 0);
        ReadValue(type, value);
        if (field.Changed) field.Changed(record);
    }

    void ReadValue(const TypeInfo& type, void* value) {
        switch (type.Kind) {
        case TypeKind::Bool: *static_cast<bool*>(value) = Wire::ReadBool(data); break;
        case TypeKind::String: *static_cast<std::string*>(value) = Wire::ReadString(data).value_or(""); break;
        case TypeKind::List: ReadList(type, value); break;
        case TypeKind::Optional: ReadOptional(type, value); break;
        case TypeKind::Record:
            if (ReadRecord(type, value).Include) throw ByteReadError("A derived record has no place to go");
            break;
        case TypeKind::Double: RejectType(type);
        default:
            if (!VisitNumber(type, value, [this](auto& number) { ReadNumber(number); })) RejectType(type);
        }
    }

    template <class Number>
    void ReadNumber(Number& number) {
        if constexpr (std::is_floating_point_v<Number>) {
            number = Wire::ReadFloat(data);
        } else if constexpr (sizeof(Number) == sizeof(std::int64_t)) {
            number = static_cast<Number>(Wire::ReadInt64Variant(data));
        } else {
            number = static_cast<Number>(Wire::ReadInt32Variant(data));
        }
    }

    Replacement ReadRecord(const TypeInfo& type, void* record) {
        if (++depth > DeepestNesting) throw ByteReadError("The records are nested too deeply");
        if (IsValueType(type)) ZeroComponents(type, record);
        const MemoryOffset block = Wire::ReadStartSubItem(data);
        Replacement replacement = ReadFields(type, record, Wire::ReadToken(data));
        Wire::ReadEndSubItem(block);
        --depth;
        return replacement;
    }

    void ReadList(const TypeInfo& type, void* list) {
        const MemoryOffset block = Wire::ReadStartSubItem(data);
        const std::size_t count = Wire::ReadCount(data);
        type.Resize(list, count);
        for (std::size_t i = 0; i < count; ++i) {
            ReadValue(type.Element(), type.ElementAt(list, i));
        }
        Wire::ReadEndSubItem(block);
    }

    void ReadOptional(const TypeInfo& type, void* holder) {
        const TypeInfo& element = type.Element();
        if (element.Kind == TypeKind::String) {
            std::optional<std::string> text = Wire::ReadString(data);
            type.Resize(holder, text ? 1 : 0);
            if (text) *static_cast<std::string*>(type.ElementAt(holder, 0)) = std::move(*text);
            return;
        }

        type.Resize(holder, 1);
        if (element.Kind != TypeKind::Record) return ReadValue(element, type.ElementAt(holder, 0));
        const auto [include, derived] = ReadRecord(element, type.ElementAt(holder, 0));
        if (!include) return;
        if (&include->HolderType() != &type) throw ByteReadError("A derived record has no place to go");
        include->Store(holder, derived);
    }

    ByteView data;
    int depth = 0;
};

} // namespace

void ToBSArray(const TypeInfo& type, const void* record) {
    WriteIncluded(type, record);
    for (const FieldInfo& field : OwnFields(type)) {
        if (field.Tag == 0) continue;
        const TypeInfo& fieldType = field.Type();
        const void* value = field.In(record);
        if (IsLeftOut(fieldType, value)) continue;
        Wire::WriteToken(field.Tag, WireTypeOf(fieldType));
        WriteValue(fieldType, value);
    }
}

AnyRecord FromBSArray(const TypeInfo& type, AnyRecord record, ByteView data) {
    const int tag = Wire::ReadToken(data);
    if (tag <= 0) return record;
    if (!record) {
        record = type.Create();
        if (IsValueType(type)) ZeroComponents(type, record.get());
    }
    const AnyRecord derived = Reader(data).ReadFields(type, record.get(), tag).Record;
    return derived ? derived : record;
}

} // namespace Zeph::BSExtension
