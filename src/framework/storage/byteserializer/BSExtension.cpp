#include "framework/storage/byteserializer/BSExtension.h"

#include "framework/storage/byteserializer/BSExtensionTypes.h"
#include "framework/utilities/diagnostics/Demangle.h"

namespace Zeph::BSExtension {

void RefuseNesting() {
    throw ByteReadError("The records are nested too deeply");
}

void RejectType(const TypeInfo& type) {
    throw std::logic_error("The byte format has no form for a field of type '" + NameOf(type) + "'");
}

std::vector<const BSInclude*> IncludesIn(const TypeInfo& type) {
    std::vector<const BSInclude*> includes;
    for (const std::any& attribute : type.Attributes.Items) {
        const auto* include = std::any_cast<BSInclude>(&attribute);
        if (include && &include->BaseType() == &type) includes.push_back(include);
    }
    return includes;
}

std::pair<const TypeInfo*, void*> RootOf(const TypeInfo& type, void* record) {
    const TypeInfo* root = &type;
    for (const BSInclude* asIncluded; (asIncluded = IncludeOf(*root));) {
        record = asIncluded->Upcast(record);
        root = &asIncluded->BaseType();
    }
    return {root, record};
}

bool IsAtOrBelow(const TypeInfo& type, const TypeInfo& base) {
    const TypeInfo* at = &type;
    for (const BSInclude* asIncluded; at != &base && (asIncluded = IncludeOf(*at));) {
        at = &asIncluded->BaseType();
    }
    return at == &base;
}

void* FromRoot(const TypeInfo& type, void* root) {
    const BSInclude* asIncluded = IncludeOf(type);
    if (!asIncluded) return root;
    void* base = FromRoot(asIncluded->BaseType(), root);
    return base ? asIncluded->Downcast(base) : nullptr;
}

bool HasOwnName(const TypeInfo& type) {
    return !type.Name.empty() &&
           std::ranges::none_of(type.Bases, [&](TypeGetter base) { return base().Name == type.Name; });
}

std::string NameOf(const std::type_info& type) {
    const std::string fullName = Demangle(type).value_or(type.name());
    return fullName.substr(fullName.rfind(':') + 1);
}

std::string NameOf(const TypeInfo& type) {
    if (const BSInclude* asIncluded = IncludeOf(type)) return NameOf(*asIncluded->Identity);
    switch (type.Kind) {
    case TypeKind::List: return "List<" + NameOf(type.Element()) + ">";
    case TypeKind::Optional: return "Nullable<" + NameOf(type.Element()) + ">";
    case TypeKind::Set: return "HashSet<" + NameOf(type.Key()) + ">";
    case TypeKind::Map: return "Dictionary<" + NameOf(type.Key()) + ", " + NameOf(type.Element()) + ">";
    default: break;
    }
    if (HasOwnName(type)) return std::string(type.Name);
    if (!type.Bases.empty()) return "type derived from " + NameOf(type.Bases.front()());
    if (type.Kind == TypeKind::Enum) return "enumeration of " + NameOf(type.Element());
    return type.Kind == TypeKind::Record ? "record" : "value";
}

Member MemberUnder(const TypeInfo& type, int tag) {
    const std::span<const FieldInfo> fields = OwnFields(type);
    if (const auto field = std::ranges::find(fields, tag, &FieldInfo::Tag); field != fields.end()) return {&*field};
    return {nullptr, IncludeUnder(type, tag)};
}

namespace {

template <class... Types>
bool IsOneOf(const TypeInfo& type) {
    return ((&type == &TypeOf<Types>()) || ...);
}

} // namespace

bool IsValueType(const TypeInfo& type) {
    return IsOneOf<Vector2, Vector3, Vector4, Rect, Color, Quaternion, Matrix4, Bounds>(type);
}

void ZeroComponents(const TypeInfo& type, void* value) {
    if (type.Kind == TypeKind::Float) *static_cast<float*>(value) = 0;
    for (const FieldInfo& component : type.Fields) {
        ZeroComponents(component.Type(), component.In(value));
    }
}

namespace {

using Wire = WireFormat;

/// Records and lists held by value are always written.
bool IsLeftOut(const TypeInfo& type, const void* value) {
    if (type.Kind == TypeKind::Optional) return type.Count(value) == 0;
    const ScalarForm* form = ScalarFormOf(type);
    return form && form->IsDefault(value);
}

template <class Content>
void WriteBlock(Content writeContent) {
    const int offset = Wire::GetOffset();
    writeContent();
    Wire::EndOffset(offset);
}

class Writer {
public:
    /// The stream of a record with every level of it: that of an included type is its first base's, which holds the
    /// levels below in blocks one inside the other.
    void WriteWhole(const TypeInfo& type, const void* record) {
        const auto [root, base] = RootOf(type, const_cast<void*>(record));
        WriteFields(*root, base);
    }

private:
    /// A record's stream in its type's own numbering: the block of the included type that it is, if any, then its
    /// own fields.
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

    void WriteIncluded(const TypeInfo& type, const void* record) {
        const auto isOurs = [&](const BSInclude& include) { return &include.BaseType() == &type; };
        const BSInclude* first = FindInclude(type, isOurs);
        if (!first || *first->Identify(record) == *first->BaseIdentity) return;

        void* base = const_cast<void*>(record);
        const BSInclude* match =
            FindInclude(type, [&](const BSInclude& each) { return isOurs(each) && each.Downcast(base); });
        if (!match) {
            throw std::invalid_argument("Unexpected Type: Parent: " + NameOf(type) +
                                        ", Child: " + NameOf(*first->Identify(record)));
        }
        Wire::WriteToken(match->Tag, WireType::Length);
        WriteBlock([&] { WriteFields(match->Type(), match->Downcast(base)); });
    }

    void WriteValue(const TypeInfo& type, const void* value) {
        switch (type.Kind) {
        case TypeKind::Record: return WriteRecord(type, value);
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
            if (!CanStandInForNothing(type.Element())) RejectType(type.Element());
            if (type.Element().Kind == TypeKind::String) return Wire::WriteString(std::nullopt);
            return WriteRecord(type.Element(), nullptr);
        default: {
            const ScalarForm* form = ScalarFormOf(type);
            if (!form) RejectType(type);
            form->Write(value);
        }
        }
    }

    /// A record held in a field or a list, in a block of its own; an absent one leaves the block empty, and takes its
    /// level as the reader counts it.
    void WriteRecord(const TypeInfo& type, const void* record) {
        if (++depth > DeepestNesting) RefuseNesting();
        WriteBlock([&] {
            if (record) WriteWhole(type, record);
        });
        --depth;
    }

    int depth = 0;
};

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

} // namespace

// An included type's own fields are numbered for its base's stream alone, so a whole record of one travels as its
// first base, whose reader gives back the included type. A stream of the type's own fields still reads as one.

void ToBSArray(const TypeInfo& type, const void* record) {
    Writer().WriteWhole(type, record);
}

AnyRecord NewRecord(const TypeInfo& type) {
    if (!type.Create) RejectType(type);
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
