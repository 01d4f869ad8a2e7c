#include "framework/storage/byteserializer/BSExtension.h"

#include "framework/storage/byteserializer/BSExtensionTypes.h"

namespace Zeph::BSExtension {
namespace {

using Wire = WireFormat;

enum class BlockContent {
    /// Fields that the type knows, each with the wire type of its member, or none at all.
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
    const auto peek = [&](std::size_t end, std::uint64_t& value) {
        const int size = Wire::PeekVariant(data, at, end, value);
        at += size;
        return size > 0;
    };
    if (!peek(blockEnd, length) || length > blockEnd - at) return BlockContent::NoFields;

    const std::size_t end = at + length;
    bool allKnown = true;
    while (at < end) {
        std::uint64_t header = 0;
        std::uint64_t value = 0;
        if (!peek(end, header) || header > Wire::LargestHeader) return BlockContent::NoFields;
        const int tag = static_cast<int>(header >> Wire::WireTypeBits);
        const auto wireType = static_cast<WireType>(header & Wire::WireTypeMask);
        if (tag == 0) return BlockContent::NoFields;
        switch (wireType) {
        case WireType::Variant:
            if (!peek(end, value)) return BlockContent::NoFields;
            break;
        case WireType::Length:
            if (!peek(end, value) || value > end - at) return BlockContent::NoFields;
            at += value;
            break;
        case WireType::Fixed32:
            if (end - at < Wire::Int32Size) return BlockContent::NoFields;
            at += Wire::Int32Size;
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
/// included type. Only a length-delimited member of the type's own numbering under that number has the same header;
/// where there is one, the block decides. Fields that the level it names knows, each with its member's wire type, as
/// in every block that this serializer writes, are read whole, and so is an empty block. Bytes that are no run of
/// fields are read as the member. Fields that the level does not know could be either, and are refused.
bool HoldsWhole(const TypeInfo& type, const TypeInfo& root, int tag, ByteView data) {
    if (Wire::CurrentWireType != WireType::Length) return false;
    const BSInclude* include = IncludeUnder(root, tag);
    if (!include) return false;
    const Member clash = MemberUnder(type, tag);
    if (!clash || clash.Wire() != WireType::Length) return true;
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
    /// record that type, where it is not yet one, and the fields that follow go into the new record. A member is
    /// found by its number alone, as a float under another header still reads as four bytes, but length-delimited
    /// bytes under the number of a member of another wire type are skipped as a field of another version.
    Outcome ReadFields(const TypeInfo& type, void* record, int tag) {
        Outcome outcome{&type, nullptr};
        const std::span<const FieldInfo> fields = OwnFields(type);
        for (; tag > 0; tag = Wire::ReadToken(data)) {
            const auto field = std::ranges::find(fields, tag, &FieldInfo::Tag);
            const Member member = field != fields.end() ? Member{&*field} : Member{nullptr, IncludeUnder(type, tag)};
            const bool isBytes = Wire::CurrentWireType == WireType::Length;
            if (!member || (isBytes && member.Wire() != WireType::Length)) {
                Wire::ReadSkip(data);
            } else if (member.Field) {
                ReadField(*member.Field, record);
            } else {
                const BSInclude* include = member.Include;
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
        case TypeKind::List: ReadList(type, value); break;
        case TypeKind::Optional: ReadOptional(type, value); break;
        case TypeKind::Record:
            if (ReadRecord(type, value).Replacement) NoPlaceFor(type);
            break;
        default: {
            const ScalarForm* form = ScalarFormOf(type);
            if (!form) RejectType(type);
            form->Read(data, value);
        }
        }
    }

    /// A record held in a field or a list, which takes one level of nesting whatever include blocks it carries.
    Outcome ReadRecord(const TypeInfo& type, void* record) {
        if (++depth > DeepestNesting) RefuseNesting();
        Outcome outcome = ReadBlock(type, record, &Reader::ReadAs);
        --depth;
        return outcome;
    }

    /// Reads the block at the read position into the record by `read`.
    Outcome ReadBlock(const TypeInfo& type, void* record, Outcome (Reader::*read)(const TypeInfo&, void*, int)) {
        if (IsValueType(type)) ZeroComponents(type, record);
        const MemoryOffset block = Wire::ReadStartSubItem(data);
        Outcome outcome = (this->*read)(type, record, Wire::ReadToken(data));
        Wire::ReadEndSubItem(block);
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
        const Outcome outcome = ReadRecord(element, type.ElementAt(holder, 0));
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

} // namespace

AnyRecord FromBSArray(const TypeInfo& type, AnyRecord record, ByteView data) {
    const int tag = Wire::ReadToken(data);
    if (tag <= 0) return record;
    if (!record) record = NewRecord(type);
    AnyRecord replacement = Reader(data).ReadAs(type, record.get(), tag).Replacement;
    return replacement ? replacement : record;
}

} // namespace Zeph::BSExtension
