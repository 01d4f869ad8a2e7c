/*
 * Answers questions about a type from its description: its kind, its attributes and its bases.
 * GenericOf is the centre, turning a container kind or a GenericAttribute into a template name
 * with arguments, and the generic queries and type names are built on it. SourceName puts names
 * together recursively, so nested arguments are spelled out in the same way as the outer type.
 */
#include "framework/utilities/codegenerator/TypeExtension.h"

#include "framework/utilities/collections/ListExtension.h"
#include "framework/utilities/text/StringExtension.h"

namespace Zeph::TypeExtension {
namespace {

using namespace ListExtension;

int CountOf(const AttributeList& attributes, const std::type_info& attributeType) {
    return Count(attributes.Items, [&](const std::any& item) { return item.type() == attributeType; });
}

/// A description lists the attributes of its bases among its own.
int OwnCountOf(const TypeInfo& type, const std::type_info& attributeType) {
    // Only direct bases are summed, since each one's list already includes what it inherited. A
    // marked type with one marked base lists two marks, and 2 - 1 leaves one of its own.
    const int inherited = Sum(type.Bases, [&](TypeGetter base) { return CountOf(base().Attributes, attributeType); });
    return CountOf(type.Attributes, attributeType) - inherited;
}

GenericAttribute GenericOf(const TypeInfo& type) {
    // Has to come before the switch: an array's kind is List too, and would otherwise pass for a
    // generic "List".
    if (IsArray(type)) return {};
    switch (type.Kind) {
    case TypeKind::List: return {"List", {type.Element}};
    case TypeKind::Set: return {"HashSet", {type.Key}};
    case TypeKind::Map: return {"Dictionary", {type.Key, type.Element}};
    case TypeKind::Optional: return {"Nullable", {type.Element}};
    default: break;
    }
    // Without this check a plain record derived from a template instance would pass for an
    // instance itself, through the mark it inherited.
    if (OwnCountOf(type, typeid(GenericAttribute)) == 0) return {};
    const auto isGeneric = [](const std::any& item) { return item.type() == typeid(GenericAttribute); };
    // Inherited marks come earlier in the list, so the last one is the type's own. The cast cannot
    // fail, because the count above showed that there is a match.
    return std::any_cast<GenericAttribute>(LastOrDefault(type.Attributes.Items, isGeneric));
}

const TypeInfo* ArgumentIf(bool condition, const TypeInfo& type, int index) {
    // The condition is tested first, so a type of another kind gives null. Past that, at() throws
    // if the argument does not exist.
    return condition ? GetGenericArguments(type).at(index) : nullptr;
}

std::string_view PlainNameOf(const TypeInfo& type) {
    return IsGeneric(type) ? GetGenericDefinition(type) : type.Name;
}

std::string SourceName(const TypeInfo& type, bool qualified) {
    // Arrays are not generic, so their name comes from the element: an array of lists of X becomes
    // "List<X>[]".
    if (IsArray(type)) return SourceName(type.Element(), qualified) + "[]";

    std::string_view plain = PlainNameOf(type);
    // Must run before the plus is replaced, as the plus is what shows nesting. "Zeph.Item" becomes
    // "Item", while "Zeph.Outer+Inner" stays whole and ends as "Zeph.Outer.Inner". Without a dot,
    // rfind gives npos, which wraps to 0 when 1 is added, so nothing is cut.
    if (!qualified && plain.find('+') == plain.npos) plain.remove_prefix(plain.rfind('.') + 1);
    const std::string name = StringExtension::ReplaceAll(plain, "+", ".");
    if (!IsGeneric(type)) return name;

    const auto arguments = Select(GetGenericArguments(type), [&](auto* each) { return SourceName(*each, qualified); });
    return Format("{0}<{1}>", name, StringExtension::Join(arguments, ", "));
}

} // namespace

std::string_view GetGenericDefinition(const TypeInfo& type) {
    return GenericOf(type).Definition;
}

std::vector<const TypeInfo*> GetGenericArguments(const TypeInfo& type) {
    // Calls each getter only now and keeps the address of the description it refers to, so the
    // results can be compared by pointer.
    return Select(GenericOf(type).Arguments, [](TypeGetter argument) { return &argument(); });
}

bool IsGeneric(const TypeInfo& type) {
    return !GetGenericDefinition(type).empty();
}

bool IsArray(const TypeInfo& type) {
    return type.Attributes.Find<ArrayAttribute>() != nullptr;
}

bool IsInterface(const TypeInfo& type) {
    return type.Kind == TypeKind::Record && !type.Create && type.Fields.empty();
}

bool IsAssignableTo(const TypeInfo& type, const TypeInfo& base) {
    // Types are the same only if their descriptions are the same object. The search goes up
    // through every base, depth first, and stops at the first match.
    return &type == &base || Any(type.Bases, [&](TypeGetter parent) { return IsAssignableTo(parent(), base); });
}

bool IsList(const TypeInfo& type) {
    return type.Kind == TypeKind::List;
}

const TypeInfo* GetListElementType(const TypeInfo& type) {
    return ArgumentIf(IsList(type), type, 0);
}

bool IsHashSet(const TypeInfo& type) {
    return type.Kind == TypeKind::Set;
}

const TypeInfo* GetHashSetElementType(const TypeInfo& type) {
    return ArgumentIf(IsHashSet(type), type, 0);
}

bool IsDictionary(const TypeInfo& type) {
    return type.Kind == TypeKind::Map;
}

const TypeInfo* GetDictionaryKeyElementType(const TypeInfo& type) {
    return ArgumentIf(IsDictionary(type), type, 0);
}

const TypeInfo* GetDictionaryValueElementType(const TypeInfo& type) {
    return ArgumentIf(IsDictionary(type), type, 1);
}

bool IsSubclassOfRawGeneric(const TypeInfo* toCheck, std::string_view generic) {
    if (!toCheck) return false;
    // A type that is not generic is compared by its full name, dots and plus included, so a plain
    // base can be found by name as well.
    if (PlainNameOf(*toCheck) == generic) return true;
    return Any(toCheck->Bases, [&](TypeGetter base) { return IsSubclassOfRawGeneric(&base(), generic); });
}

std::string GetNamespace(const TypeInfo& type) {
    const std::string_view name = PlainNameOf(type);
    const std::size_t dot = name.rfind('.');
    // A name without a dot gives an empty namespace, as for "List". "Zeph.Outer+Inner" gives
    // "Zeph", since the outer type is not part of the namespace.
    return std::string(name.substr(0, dot == name.npos ? 0 : dot));
}

std::string GetFullName(const TypeInfo& type) {
    return SourceName(type, true);
}

std::string FullNameSafe(const TypeInfo& type) {
    return GetFullName(type);
}

std::string GetName(const TypeInfo& type) {
    return SourceName(type, false);
}

std::string NameSafe(const TypeInfo& type) {
    return GetName(type);
}

bool HasCustomAttribute(const TypeInfo& member, const std::type_info& customAttributeType, bool inherit) {
    // The attribute list already includes inherited ones, so asking with inheritance needs no walk
    // through the bases, and asking without it has to subtract them.
    return (inherit ? CountOf(member.Attributes, customAttributeType) : OwnCountOf(member, customAttributeType)) > 0;
}

bool HasCustomAttribute(const FieldInfo& member, const std::type_info& customAttributeType) {
    return CountOf(member.Attributes, customAttributeType) > 0;
}

} // namespace Zeph::TypeExtension
