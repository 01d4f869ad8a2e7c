#include "framework/storage/byteserializer/BSExtension.h"

#include "framework/storage/byteserializer/BSExtensionTypes.h"

#include <set>

namespace Zeph::BSExtension {
namespace {

/// The included type that `type` derives from through its field lists, if any.
const TypeInfo* IncludedBaseOf(const TypeInfo& type) {
    for (const TypeGetter base : type.Bases) {
        if (IncludeOf(base())) return &base();
        if (const TypeInfo* further = IncludedBaseOf(base())) return further;
    }
    return nullptr;
}

/// Whether a record travels as its numbered fields. The reader makes a new one, so it needs a default constructor, and
/// one whose fields have no numbers at all was never given a byte form: it would arrive empty.
bool IsStoredRecord(const TypeInfo& type) {
    if (!type.Create) return false;
    if (IsValueType(type) || type.Fields.empty() || !IncludesIn(type).empty()) return true;
    return std::ranges::any_of(type.Fields, [](const FieldInfo& field) { return field.Tag != 0; });
}

/// Whether the writer and the reader have a form for every value of the type: one of the scalar forms, or a record,
/// a list or an optional of what has a form. Inside a list or an optional, unlike in a field, which is left out when
/// it is empty, something absent must hold its place.
bool HasForm(const TypeInfo& type, bool isInside) {
    switch (type.Kind) {
    case TypeKind::Record: return IsStoredRecord(type);
    // The reader makes a list of the length that the stream gives.
    case TypeKind::List: return !type.HasFixedLength && HasForm(type.Element(), true);
    case TypeKind::Optional:
        return (!isInside || CanStandInForNothing(type.Element())) && HasForm(type.Element(), true);
    default: return ScalarFormOf(type) != nullptr;
    }
}

/// The record type that a field of this type holds, through lists and optionals; null when it holds none.
const TypeInfo* RecordIn(const TypeInfo& type) {
    if (type.Kind == TypeKind::List || type.Kind == TypeKind::Optional) return RecordIn(type.Element());
    return type.Kind == TypeKind::Record && !IsValueType(type) ? &type : nullptr;
}

[[noreturn]] void RefuseShape(const TypeInfo& type, const std::string& reason) {
    throw std::logic_error("A " + NameOf(type) + " cannot be written and read back whole: " + reason);
}

/// Why a type that derives from an included one cannot travel: its fields would mix the numbering of each level with
/// that of the others.
std::string NothingIncludes(const TypeInfo& included) {
    return NameOf(included) + ", which " + NameOf(IncludeOf(included)->BaseType()) +
           " includes, but nothing includes it";
}

/// Refuses a field that has no form, or that holds a type which cannot travel for what it derives from. The holder
/// named is the type that lists the field: the one registered, or one that it holds or includes at any depth.
void CheckField(const TypeInfo& holder, const FieldInfo& field) {
    const TypeInfo& type = field.Type();
    const std::string name(field.Name);
    if (!HasForm(type, false)) {
        RefuseShape(holder, "the byte format has no form for its field " + name + ", of type " + NameOf(type));
    }

    const TypeInfo* held = RecordIn(type);
    if (!held || IncludeOf(*held)) return;
    if (const TypeInfo* included = IncludedBaseOf(*held)) {
        const std::string derived = HasOwnName(*held) ? NameOf(*held) + ", which derives from " : "type derived from ";
        RefuseShape(holder, "its field " + name + " holds a " + derived + NothingIncludes(*included));
    }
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
        if (at->first < 1 || at->first > WireFormat::LargestFieldNumber) {
            RefuseShape(type, at->second.Describe() + " has field number " + std::to_string(at->first) +
                                  ", outside 1 to " + std::to_string(WireFormat::LargestFieldNumber));
        }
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

    // Its line of bases would never end.
    const std::vector<const BSInclude*> includes = IncludesIn(type);
    if (std::ranges::any_of(includes, [&](const BSInclude* include) { return &include->Type() == &type; })) {
        RefuseShape(type, "it includes itself");
    }
    if (const BSInclude* asIncluded = IncludeOf(type)) {
        CheckShape(asIncluded->BaseType(), checked);
    } else if (const TypeInfo* included = IncludedBaseOf(type)) {
        RefuseShape(type, "it derives from " + NothingIncludes(*included));
    }
    CheckIncludes(type);
    CheckNumbering(type);
    for (const FieldInfo& field : OwnFields(type)) {
        if (field.Tag == 0) continue;
        CheckField(type, field);
        CheckShape(field.Type(), checked);
    }
    for (const BSInclude* include : includes) {
        CheckShape(include->Type(), checked);
    }
}

} // namespace

void CheckShape(const TypeInfo& type) {
    if (type.Kind != TypeKind::Record || !IsStoredRecord(type)) RefuseShape(type, "the byte format has no form for it");
    std::set<const TypeInfo*> checked;
    CheckShape(type, checked);
}

} // namespace Zeph::BSExtension
