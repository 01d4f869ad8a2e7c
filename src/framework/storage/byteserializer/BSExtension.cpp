#include "framework/storage/byteserializer/BSExtension.h"

#include "engine/base/VisitNumber.h"
#include "framework/storage/byteserializer/BSInclude.h"
#include "framework/storage/byteserializer/WireFormat.h"
#include "framework/utilities/diagnostics/Demangle.h"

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

/// The tag that puts the type inside its base's stream, if it has one.
const BSInclude* IncludeOf(const TypeInfo& type) {
    return FindInclude(type, [&](const BSInclude& include) { return &include.Type() == &type; });
}

/// An included type leaves the fields that it inherits to its base.
std::span<const FieldInfo> OwnFields(const TypeInfo& type) {
    const BSInclude* asIncluded = IncludeOf(type);
    return std::span(type.Fields).subspan(asIncluded ? asIncluded->BaseType().Fields.size() : 0);
}

/// The first base of an included type's line, which no tag includes, and the record's address as one.
std::pair<const TypeInfo*, void*> RootOf(const TypeInfo& type, void* record) {
    const TypeInfo* root = &type;
    for (const BSInclude* asIncluded; (asIncluded = IncludeOf(*root));) {
        record = asIncluded->Upcast(record);
        root = &asIncluded->BaseType();
    }
    return {root, record};
}

/// The include tag that the first base of an included type's line writes first for a record of that type.
const BSInclude& OutermostIncludeOf(const TypeInfo& type) {
    const BSInclude* outermost = IncludeOf(type);
    while (const BSInclude* next = IncludeOf(outermost->BaseType())) {
        outermost = next;
    }
    return *outermost;
}

/// The address as a `type` of a record given by that of its root part; null when it is no `type`.
void* FromRoot(const TypeInfo& type, void* root) {
    const BSInclude* asIncluded = IncludeOf(type);
    if (!asIncluded) return root;
    void* base = FromRoot(asIncluded->BaseType(), root);
    return base ? asIncluded->Downcast(base) : nullptr;
}

std::string NameOf(const std::type_info& type) {
    const std::string fullName = Demangle(type).value_or(type.name());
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

void WriteFields(const TypeInfo& type, const void* record);

void WriteValue(const TypeInfo& type, const void* value) {
    switch (type.Kind) {
    case TypeKind::Bool: return Wire::WriteBool(*static_cast<const bool*>(value));
    case TypeKind::String: return Wire::WriteString(*static_cast<const std::string*>(value));
    case TypeKind::Record: return WriteBlock([&] { WriteFields(type, value); });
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

/// A record's own stream: the block of the included type that it is, if any, then its own fields.
void WriteFields(const TypeInfo& type, const void* record) {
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

/// Follows the include tags from `type` down to the record's own type.
RuntimeType Follow(const TypeInfo& type, const void* record, const std::type_info& actual,
                   const std::type_info& identity) {
    if (actual == identity) return {&type, record};
    void* base = const_cast<void*>(record);
    const BSInclude* match =
        FindInclude(type, [&](const BSInclude& each) { return &each.BaseType() == &type && each.Downcast(base); });
    if (!match) return {nullptr, record};
    return Follow(match->Type(), match->Downcast(base), actual, *match->Identity);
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

/// Whether a stream read as an included type holds a record whole, as its first base writes it, rather than the
/// type's own fields alone. The base writes an include block first, under a header that the own fields, numbered
/// apart, do not start with; where one of them does, the bytes cannot tell the two forms apart.
bool HoldsWhole(const TypeInfo& type, const TypeInfo& root, int tag) {
    if (Wire::CurrentWireType != WireType::Length) return false;
    const BSInclude* include =
        FindInclude(root, [&](const BSInclude& each) { return each.Tag == tag && &each.BaseType() == &root; });
    if (!include) return false;

    const auto sharesHeader = [&](const FieldInfo& field) {
        return field.Tag == tag && WireTypeOf(field.Type()) == WireType::Length;
    };
    const auto includesUnderTag = [&](const BSInclude& each) { return each.Tag == tag && &each.BaseType() == &type; };
    if (!std::ranges::any_of(OwnFields(type), sharesHeader) && !FindInclude(type, includesUnderTag)) return true;
    // A block that holds some other type is no whole record of this one.
    if (&include->Type() != &OutermostIncludeOf(type).Type()) return false;
    throw ByteReadError("A " + std::string(type.Name) + " whose stream starts with field " + std::to_string(tag) +
                        " may be written whole or as its own fields alone, which the bytes cannot tell");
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

// An included type's own fields are numbered for its base's stream alone, so a whole record of one travels as its
// first base, whose reader gives back the included type. A stream of the type's own fields still reads as one.

void ToBSArray(const TypeInfo& type, const void* record) {
    const auto [root, base] = RootOf(type, const_cast<void*>(record));
    WriteFields(*root, base);
}

AnyRecord FromBSArray(const TypeInfo& type, AnyRecord record, ByteView data) {
    const int tag = Wire::ReadToken(data);
    if (tag <= 0) return record;
    if (!record) record = NewRecord(type);
    const auto [root, base] = RootOf(type, record.get());
    if (root == &type || !HoldsWhole(type, *root, tag)) {
        AnyRecord derived = Reader(data).ReadFields(type, record.get(), tag).Record;
        return derived ? derived : record;
    }

    const AnyRecord derived = Reader(data).ReadFields(*root, base, tag).Record;
    if (!derived) return record;
    void* const address = FromRoot(type, derived.get());
    if (!address) throw ByteReadError("The stream holds a record of another type");
    return AnyRecord(derived, address);
}

AnyRecord NewRecord(const TypeInfo& type) {
    AnyRecord record = type.Create();
    if (IsValueType(type)) ZeroComponents(type, record.get());
    return record;
}

RuntimeType RuntimeTypeOf(const TypeInfo& type, const void* record) {
    const BSInclude* first = FindInclude(type, [&](const BSInclude& include) { return &include.BaseType() == &type; });
    if (!first) return {&type, record};
    return Follow(type, record, *first->Identify(record), *first->BaseIdentity);
}

AnyRecord AsBase(const TypeInfo& type, AnyRecord record, const TypeInfo& base) {
    void* address = record.get();
    for (const TypeInfo* at = &type; address && at != &base;) {
        const BSInclude* asIncluded = IncludeOf(*at);
        if (!asIncluded) {
            throw std::logic_error(std::string(type.Name) + " is not included in " + std::string(base.Name));
        }
        address = asIncluded->Upcast(address);
        at = &asIncluded->BaseType();
    }
    return address ? AnyRecord(std::move(record), address) : nullptr;
}

} // namespace Zeph::BSExtension
