#pragma once

#include <functional>
#include <string>

// What a field list can tell the mapper: `fields.Add(...).With(JsonIgnore())`, `fields.Mark(JsonRename{"Old", "New"})`.
namespace Zeph::XJson {

class JsonWriter;

/// On a member: neither written nor read.
struct JsonIgnore {};

/// On a member: written and read, even if it is not public, is static or is ignored.
struct JsonSerialize {};

/// On a type: its static members take part.
struct JsonSerializeStatics {};

/// On a type: the key `From` is read into the member `To`.
struct JsonRenameAttribute {
    std::string From;
    std::string To;
};
using JsonRename = JsonRenameAttribute;

/// On a type: the key is skipped when reading.
struct JsonDeleteAttribute {
    std::string Name;
};
using JsonDelete = JsonDeleteAttribute;

/// Writes a value. On a type, in the form that takes the value's address, it stands in for the list of members.
template <class T>
using ExporterFunc = std::function<void(T value, JsonWriter& writer)>;

/// On a member that is anything but a public instance field.
struct JsonMember {
    bool IsPrivate = false;
    bool IsStatic = false;
    /// Never written and never read.
    bool IsLiteral = false;
    /// Read but never written. Its setter is the field's `OnChange`.
    bool IsProperty = false;
    bool IsReadOnly = false;
};

} // namespace Zeph::XJson
