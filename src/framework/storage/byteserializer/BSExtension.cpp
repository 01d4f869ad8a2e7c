#include "framework/storage/byteserializer/BSExtension.h"

#include "engine/base/VisitNumber.h"
#include "framework/storage/byteserializer/BSInclude.h"
#include "framework/storage/byteserializer/WireFormat.h"
#include "framework/utilities/diagnostics/Demangle.h"

#include <set>

namespace Zeph::BSExtension {
namespace {

using Wire = WireFormat;

/// Only a type that contains itself can come near this; it keeps hostile data off the end of the stack.
constexpr int DeepestNesting = 128;

// A header is the field number shifted past the three bits of the wire type.
constexpr int WireTypeBits = 3;
constexpr std::uint64_t WireTypeMask = 7;
constexpr std::uint64_t LargestHeader = INT32_MAX;
constexpr int GroupBits = 7;
constexpr std::uint8_t MoreFollows = 0x80;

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

/// The tags under which the type carries the included types that derive from it, in the order of its attributes.
std::vector<const BSInclude*> IncludesIn(const TypeInfo& type) {
    std::vector<const BSInclude*> includes;
    for (const std::any& attribute : type.Attributes.Items) {
        const auto* include = std::any_cast<BSInclude>(&attribute);
        if (include && &include->BaseType() == &type) includes.push_back(include);
    }
    return includes;
}

/// The include of the type itself under that tag.
const BSInclude* IncludeUnder(const TypeInfo& type, int tag) {
    return FindInclude(type,
                       [&](const BSInclude& include) { return include.Tag == tag && &include.BaseType() == &type; });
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

/// Whether `type` is `base` or one of the types that include tags lead to from it.
bool IsAtOrBelow(const TypeInfo& type, const TypeInfo& base) {
    const TypeInfo* at = &type;
    for (const BSInclude* asIncluded; at != &base && (asIncluded = IncludeOf(*at));) {
        at = &asIncluded->BaseType();
    }
    return at == &base;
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

/// A derived type without a name of its own has its base's, but include tags know its own.
std::string NameOf(const TypeInfo& type) {
    if (const BSInclude* asIncluded = IncludeOf(type)) return NameOf(*asIncluded->Identity);
    return type.Name.empty() ? "record" : std::string(type.Name);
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

/// What goes under a field number in the type's own numbering: a field, an included type's block, or nothing.
struct Member {
    const FieldInfo* Field = nullptr;
    const BSInclude* Include = nullptr;

    explicit operator bool() const { return Field || Include; }
    WireType Wire() const { return Field ? WireTypeOf(Field->Type()) : WireType::Length; }
    std::string Describe() const {
        return Field ? "its field " + std::string(Field->Name) : "its block of " + NameOf(Include->Type());
    }
};

Member MemberUnder(const TypeInfo& type, int tag) {
    const std::span<const FieldInfo> fields = OwnFields(type);
    if (const auto field = std::ranges::find(fields, tag, &FieldInfo::Tag); field != fields.end()) return {&*field};
    return {nullptr, IncludeUnder(type, tag)};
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

void WriteWhole(const TypeInfo& type, const void* record);

void WriteValue(const TypeInfo& type, const void* value) {
    switch (type.Kind) {
    case TypeKind::Bool: return Wire::WriteBool(*static_cast<const bool*>(value));
    case TypeKind::String: return Wire::WriteString(*static_cast<const std::string*>(value));
    case TypeKind::Record: return WriteBlock([&] { WriteWhole(type, value); });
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

void WriteFields(const TypeInfo& type, const void* record);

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

/// A record's stream in its type's own numbering: the block of the included type that it is, if any, then its own
/// fields.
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

/// The stream of a record with every level of it: that of an included type is its first base's, which holds the
/// levels below in blocks one inside the other.
void WriteWhole(const TypeInfo& type, const void* record) {
    const auto [root, base] = RootOf(type, const_cast<void*>(record));
    WriteFields(*root, base);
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

/// Reads a varint at `at` that ends before `end`, without throwing.
bool PeekVariant(ByteView data, std::size_t& at, std::size_t end, std::uint64_t& value) {
    value = 0;
    for (int size = 0; at < end && size < Wire::Variant64Size; ++size) {
        const std::uint8_t byte = data[at++];
        value |= static_cast<std::uint64_t>(byte & ~MoreFollows) << GroupBits * size;
        if (!(byte & MoreFollows)) return true;
    }
    return false;
}

enum class BlockContent {
    /// Fields that the type knows, each with the wire type of its member.
    OwnFields,
    /// Well-formed fields, some of which the type does not know.
    OtherFields,
    /// Bytes that are no run of fields as this format writes them.
    NoFields,
};

/// What the block whose length is at the read position holds, taken as fields of `type`. Nothing is read.
BlockContent ContentOfBlock(const TypeInfo& type, ByteView data) {
    const std::size_t blockEnd = std::min<std::size_t>(data.size(), static_cast<std::size_t>(Wire::BlockEnd));
    std::size_t at = static_cast<std::size_t>(Wire::ReadOffset);
    std::uint64_t length = 0;
    if (!PeekVariant(data, at, blockEnd, length) || length > blockEnd - at) return BlockContent::NoFields;

    const std::size_t end = at + length;
    bool allKnown = true;
    while (at < end) {
        std::uint64_t header = 0;
        std::uint64_t value = 0;
        if (!PeekVariant(data, at, end, header) || header > LargestHeader) return BlockContent::NoFields;
        const int tag = static_cast<int>(header >> WireTypeBits);
        const auto wireType = static_cast<WireType>(header & WireTypeMask);
        if (tag == 0) return BlockContent::NoFields;
        switch (wireType) {
        case WireType::Variant:
            if (!PeekVariant(data, at, end, value)) return BlockContent::NoFields;
            break;
        case WireType::Length:
            if (!PeekVariant(data, at, end, value) || value > end - at) return BlockContent::NoFields;
            at += value;
            break;
        case WireType::Fixed32:
            if (end - at < sizeof(std::int32_t)) return BlockContent::NoFields;
            at += sizeof(std::int32_t);
            break;
        default: return BlockContent::NoFields;
        }
        const Member member = MemberUnder(type, tag);
        if (member && member.Wire() != wireType) return BlockContent::NoFields;
        allKnown = allKnown && member;
    }
    return allKnown ? BlockContent::OwnFields : BlockContent::OtherFields;
}

/// Whether a stream to be read as an included type holds a record whole, as the first base of its line writes every
/// record, rather than the type's own fields alone. `tag` is the first field's: in the whole form, the block of an
/// included type. Where the type's own numbering has a member with the same header, that block is taken whole when
/// it holds fields of the level that it names, as every block that this serializer writes does, and as the member
/// when it holds no fields at all. Fields that that level does not know could be either, and are refused.
bool HoldsWhole(const TypeInfo& type, const TypeInfo& root, int tag, ByteView data) {
    if (Wire::CurrentWireType != WireType::Length) return false;
    const BSInclude* include = IncludeUnder(root, tag);
    if (!include) return false;
    const Member clash = MemberUnder(type, tag);
    if (!clash) return true;
    // A block that holds a type off this one's line would be no whole record of it.
    if (!IsAtOrBelow(type, include->Type())) return false;

    switch (ContentOfBlock(include->Type(), data)) {
    case BlockContent::OwnFields: return true;
    case BlockContent::NoFields: return false;
    case BlockContent::OtherFields: break;
    }
    throw ByteReadError("The bytes of a " + NameOf(type) + " cannot tell " + clash.Describe() +
                        " from the block under which " + NameOf(root) + " carries a whole " + NameOf(type) +
                        ": read them as a " + NameOf(root));
}

class Reader {
public:
    explicit Reader(ByteView data) : data(data) {}

    /// What a record's stream turned out to hold.
    struct Outcome {
        /// The type that the stream names: the one read, or an included type below it.
        const TypeInfo* Type = nullptr;
        /// The record that took the place of the one being read, as the type read; null when that one was kept.
        AnyRecord Replacement;
    };

    /// Reads a record of `type` as a whole record or as the type's own fields alone, whichever the stream holds,
    /// starting from its first field `tag`.
    Outcome ReadAs(const TypeInfo& type, void* record, int tag) {
        if (tag <= 0) return {&type, nullptr};
        const auto [root, base] = RootOf(type, record);
        if (root == &type || !HoldsWhole(type, *root, tag, data)) return ReadFields(type, record, tag);

        Outcome whole = ReadFields(*root, base, tag);
        if (!IsAtOrBelow(*whole.Type, type)) {
            throw ByteReadError("The stream holds a " + NameOf(*whole.Type) + ", which is no " + NameOf(type));
        }
        if (whole.Replacement)
            whole.Replacement = AnyRecord(whole.Replacement, FromRoot(type, whole.Replacement.get()));
        return whole;
    }

    /// Reads fields of the type's own numbering, from the first one `tag` on. An included type's block makes the
    /// record that type, where it is not yet one, and the fields that follow go into the new record.
    Outcome ReadFields(const TypeInfo& type, void* record, int tag) {
        Outcome outcome{&type, nullptr};
        const std::span<const FieldInfo> fields = OwnFields(type);
        for (; tag > 0; tag = Wire::ReadToken(data)) {
            if (const auto field = std::ranges::find(fields, tag, &FieldInfo::Tag); field != fields.end()) {
                ReadField(*field, record);
            } else if (const BSInclude* include = IncludeUnder(type, tag)) {
                void* derived = include->Downcast(record);
                if (!derived) {
                    outcome.Replacement = include->Create();
                    record = outcome.Replacement.get();
                    derived = include->Downcast(record);
                }
                const Outcome inner = ReadBlock(include->Type(), derived, &Reader::ReadFields);
                if (inner.Replacement) {
                    outcome.Replacement = AnyRecord(inner.Replacement, include->Upcast(inner.Replacement.get()));
                    record = outcome.Replacement.get();
                }
                outcome.Type = inner.Type;
            } else {
                Wire::ReadSkip(data);
            }
        }
        return outcome;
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
            if (ReadBlock(type, value, &Reader::ReadAs).Replacement) NoPlaceFor(type);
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

    /// Reads the block at the read position into the record by `read`.
    Outcome ReadBlock(const TypeInfo& type, void* record, Outcome (Reader::*read)(const TypeInfo&, void*, int)) {
        if (++depth > DeepestNesting) throw ByteReadError("The records are nested too deeply");
        if (IsValueType(type)) ZeroComponents(type, record);
        const MemoryOffset block = Wire::ReadStartSubItem(data);
        Outcome outcome = (this->*read)(type, record, Wire::ReadToken(data));
        Wire::ReadEndSubItem(block);
        --depth;
        return outcome;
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
        const Outcome outcome = ReadBlock(element, type.ElementAt(holder, 0), &Reader::ReadAs);
        if (!outcome.Replacement) return;
        // Only a derived type replaces a record, and a pointer to its base holds one.
        const BSInclude* include = FindInclude(element, [&](const BSInclude& each) {
            return &each.BaseType() == &element && &each.HolderType() == &type;
        });
        if (!include) NoPlaceFor(element);
        include->Store(holder, outcome.Replacement);
    }

    [[noreturn]] static void NoPlaceFor(const TypeInfo& type) {
        throw ByteReadError("A record derived from " + NameOf(type) + " has no place to go");
    }

    ByteView data;
    int depth = 0;
};

/// The included type that `type` derives from through its field lists, if any.
const TypeInfo* IncludedBaseOf(const TypeInfo& type) {
    for (const TypeGetter base : type.Bases) {
        if (IncludeOf(base())) return &base();
        if (const TypeInfo* further = IncludedBaseOf(base())) return further;
    }
    return nullptr;
}

[[noreturn]] void RefuseShape(const TypeInfo& type, const std::string& reason) {
    throw std::logic_error("A " + NameOf(type) + " cannot be written and read back whole: " + reason);
}

void CheckNumbering(const TypeInfo& type) {
    std::vector<std::pair<int, Member>> members;
    for (const FieldInfo& field : OwnFields(type)) {
        if (field.Tag != 0) members.push_back({field.Tag, {&field}});
    }
    for (const BSInclude* include : IncludesIn(type)) {
        members.push_back({include->Tag, {nullptr, include}});
    }
    for (auto at = members.begin(); at != members.end(); ++at) {
        const auto same = std::find_if(members.begin(), at, [&](const auto& each) { return each.first == at->first; });
        if (same == at) continue;
        RefuseShape(type, same->second.Describe() + " and " + at->second.Describe() + " share field number " +
                              std::to_string(at->first));
    }
}

void CheckIncludes(const TypeInfo& type) {
    const std::vector<const BSInclude*> includes = IncludesIn(type);
    for (const BSInclude* include : includes) {
        const TypeInfo& derived = include->Type();
        const std::span<const FieldInfo> inherited =
            std::span(derived.Fields).first(std::min(type.Fields.size(), derived.Fields.size()));
        const bool takesBaseFirst = std::ranges::equal(inherited, type.Fields, [](const auto& mine, const auto& base) {
            return mine.Name == base.Name && mine.Tag == base.Tag && mine.Type == base.Type;
        });
        if (!takesBaseFirst || inherited.size() < type.Fields.size()) {
            RefuseShape(derived, "its field list must start with all that of " + NameOf(type) + ", which includes it");
        }

        // The writer takes the first include that fits a record, so a type below another one would travel as that.
        const AnyRecord sample = include->Create();
        for (const BSInclude* other : includes) {
            if (&other->Type() == &derived || !other->Downcast(sample.get())) continue;
            RefuseShape(derived, NameOf(type) + " includes it beside " + NameOf(other->Type()) +
                                     ", from which it derives: only " + NameOf(other->Type()) + " may include it");
        }
    }
}

void CheckShape(const TypeInfo& type, std::set<const TypeInfo*>& checked) {
    if (type.Kind == TypeKind::List || type.Kind == TypeKind::Optional) return CheckShape(type.Element(), checked);
    if (type.Kind != TypeKind::Record || IsValueType(type) || !checked.insert(&type).second) return;

    if (const BSInclude* asIncluded = IncludeOf(type)) {
        CheckShape(asIncluded->BaseType(), checked);
    } else if (const TypeInfo* included = IncludedBaseOf(type)) {
        // Its fields would mix the numbering of each level with that of the others.
        RefuseShape(type, "it derives from " + NameOf(*included) + ", which " +
                              NameOf(IncludeOf(*included)->BaseType()) + " includes, but nothing includes it");
    }
    CheckIncludes(type);
    CheckNumbering(type);
    for (const FieldInfo& field : OwnFields(type)) {
        if (field.Tag != 0) CheckShape(field.Type(), checked);
    }
    for (const BSInclude* include : IncludesIn(type)) {
        CheckShape(include->Type(), checked);
    }
}

} // namespace

// An included type's own fields are numbered for its base's stream alone, so a whole record of one travels as its
// first base, whose reader gives back the included type. A stream of the type's own fields still reads as one.

void ToBSArray(const TypeInfo& type, const void* record) {
    WriteWhole(type, record);
}

AnyRecord FromBSArray(const TypeInfo& type, AnyRecord record, ByteView data) {
    const int tag = Wire::ReadToken(data);
    if (tag <= 0) return record;
    if (!record) record = NewRecord(type);
    AnyRecord replacement = Reader(data).ReadAs(type, record.get(), tag).Replacement;
    return replacement ? replacement : record;
}

void CheckShape(const TypeInfo& type) {
    std::set<const TypeInfo*> checked;
    CheckShape(type, checked);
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
