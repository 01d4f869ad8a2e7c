/*
 * Holds one JSON value in a variant whose index is its JsonType, and builds, edits and prints
 * trees of such values. Objects and arrays sit behind shared pointers, so an edit made through one
 * copy shows in the others. Editing goes through EnsureDictionary or EnsureList, which turn a
 * value of no kind into that container, while Count and Values demand that a container is already
 * there. Printing recurses through WriteJson.
 */
#include "framework/storage/xjson/JsonData.h"

#include "framework/storage/xjson/JsonText.h"
#include "framework/storage/xjson/JsonWriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Zeph::XJson {

// ByKey finds a member and Order keeps the sequence of keys. Both must hold the same keys, so an
// edit that adds or removes one has to touch both.
struct JsonData::Members {
    std::unordered_map<std::string, Item> ByKey;
    std::vector<std::string> Order;
};

namespace {

constexpr const char* Unwrappable = "Unable to wrap the given object with JsonData";

// A null wrapper becomes the JSON null. Otherwise the content is moved out of the node, which dies
// on return; a wrapper of another class is refused, since the tree stores JsonData by value.
JsonData::Item Unwrap(std::unique_ptr<IJsonWrapper> wrapper) {
    if (!wrapper) return std::nullopt;
    if (auto* data = dynamic_cast<JsonData*>(wrapper.get())) return std::move(*data);
    throw std::invalid_argument(Unwrappable);
}

// The limit itself is outside: with 3, the indexes 0 to 2 pass. Inserting callers pass the size
// plus one, so that the position after the last item is allowed.
void RequireInRange(int index, std::size_t limit) {
    if (index < 0 || std::cmp_greater_equal(index, limit)) throw std::out_of_range("JsonData index out of range");
}

} // namespace

// Without this constructor a string literal would pick the bool one, because pointer to bool is a
// built-in conversion and beats the one to `std::string`.
JsonData::JsonData(const char* text) {
    if (!text) throw std::invalid_argument(Unwrappable);
    value = std::string(text);
}

// The match is exact and nothing is widened: reading an Int through GetLong or GetDouble throws.
template <class T>
const T& JsonData::As(const char* complaint) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw std::logic_error(complaint);
}

JsonData::operator bool() const {
    return As<bool>("Instance of JsonData doesn't hold a boolean");
}

JsonData::operator double() const {
    return As<double>("Instance of JsonData doesn't hold a double");
}

JsonData::operator std::int32_t() const {
    return As<std::int32_t>("Instance of JsonData doesn't hold an int");
}

JsonData::operator std::int64_t() const {
    return As<std::int64_t>("Instance of JsonData doesn't hold a long");
}

JsonData::operator std::string() const {
    return As<std::string>("Instance of JsonData doesn't hold a string");
}

bool JsonData::GetBoolean() const {
    return As<bool>("JsonData instance doesn't hold a boolean");
}

double JsonData::GetDouble() const {
    return As<double>("JsonData instance doesn't hold a double");
}

std::int32_t JsonData::GetInt() const {
    return As<std::int32_t>("JsonData instance doesn't hold an int");
}

std::int64_t JsonData::GetLong() const {
    return As<std::int64_t>("JsonData instance doesn't hold a long");
}

std::string JsonData::GetString() const {
    return As<std::string>("JsonData instance doesn't hold a string");
}

JsonType JsonData::GetJsonType() const {
    // Works only while the variant's alternatives stand in the order of the enum.
    return static_cast<JsonType>(value.index());
}

void JsonData::SetJsonType(JsonType type) {
    // Asking for the present kind keeps the content; a change of kind starts from an empty or zero
    // value. Other copies of an object or array keep the old content.
    if (type == GetJsonType()) return;
    switch (type) {
    case JsonType::None: value = std::monostate(); break;
    case JsonType::Object: value = std::make_shared<Members>(); break;
    case JsonType::Array: value = std::make_shared<Elements>(); break;
    case JsonType::String: SetString({}); break;
    case JsonType::Int: SetInt(0); break;
    case JsonType::Long: SetLong(0); break;
    case JsonType::Double: SetDouble(0); break;
    case JsonType::Boolean: SetBoolean(false); break;
    }
}

JsonData::Members& JsonData::EnsureDictionary() {
    // Only a value of no kind is converted. An array or a scalar keeps its kind and fails in the
    // next line.
    if (GetJsonType() == JsonType::None) SetJsonType(JsonType::Object);
    return *As<std::shared_ptr<Members>>("Instance of JsonData is not a dictionary");
}

JsonData::Elements& JsonData::EnsureList() {
    if (GetJsonType() == JsonType::None) SetJsonType(JsonType::Array);
    return *As<std::shared_ptr<Elements>>("Instance of JsonData is not a list");
}

void JsonData::EnsureCollection() const {
    if (!IsObject() && !IsArray()) throw std::logic_error("The JsonData instance has to be initialized first");
}

JsonData::Item& JsonData::operator[](const std::string& key) {
    // A missing key throws instead of adding a member, though a value of no kind has become an
    // empty object by then.
    return EnsureDictionary().ByKey.at(key);
}

JsonData::Item& JsonData::operator[](int index) {
    RequireInRange(index, Count());
    // In an object the position selects a key and the key selects the member: with keys "a" and
    // "b", index 1 gives the member "b".
    return IsArray() ? EnsureList()[index] : (*this)[Keys()[index]];
}

int JsonData::Count() const {
    EnsureCollection();
    if (IsArray()) return static_cast<int>(std::get<std::shared_ptr<Elements>>(value)->size());
    return static_cast<int>(std::get<std::shared_ptr<Members>>(value)->Order.size());
}

// Empties the shared content in place, so copies become empty too. The kind stays, and scalars are
// left alone.
void JsonData::Clear() {
    if (IsObject()) EnsureDictionary() = {};
    if (IsArray()) EnsureList().clear();
}

void JsonData::RemoveAt(int index) {
    RequireInRange(index, Count());
    if (IsArray()) {
        EnsureList().erase(EnsureList().begin() + index);
        return;
    }
    Members& members = EnsureDictionary();
    // The map entry goes first, because its key is read from Order, which the next line changes.
    members.ByKey.erase(members.Order[index]);
    members.Order.erase(members.Order.begin() + index);
}

std::vector<JsonData::Item> JsonData::Values() const {
    EnsureCollection();
    if (IsArray()) return *std::get<std::shared_ptr<Elements>>(value);
    const Members& members = *std::get<std::shared_ptr<Members>>(value);
    std::vector<Item> values;
    for (const std::string& key : members.Order) {
        values.push_back(members.ByKey.at(key));
    }
    return values;
}

void JsonData::Set(const std::string& key, Item item) {
    Members& members = EnsureDictionary();
    // The flag is true only for a new key, so replacing a member keeps its place in the order.
    if (members.ByKey.insert_or_assign(key, std::move(item)).second) members.Order.push_back(key);
}

// Unlike Set, this refuses a key that is already there, because Insert throws on it.
void JsonData::Add(const std::string& key, Item item) {
    Insert(static_cast<int>(Keys().size()), key, std::move(item));
}

void JsonData::Insert(int index, const std::string& key, Item item) {
    Members& members = EnsureDictionary();
    RequireInRange(index, members.Order.size() + 1);
    // A repeated key throws before Order is touched, and emplace leaves the existing member as it
    // was. The range check stands earlier for the same reason: a bad index must not leave a key in
    // the map alone.
    if (!members.ByKey.emplace(key, std::move(item)).second) throw std::invalid_argument("Repeated key: " + key);
    members.Order.insert(members.Order.begin() + index, key);
}

// Not a pure query: a value of no kind becomes an object.
bool JsonData::ContainsKey(const std::string& key) {
    return EnsureDictionary().ByKey.contains(key);
}

void JsonData::RemoveKey(const std::string& key) {
    const auto place = std::ranges::find(Keys(), key);
    // Removal goes by position so that RemoveAt clears both the map and the order. A missing key
    // is ignored.
    if (place != Keys().end()) RemoveAt(static_cast<int>(place - Keys().begin()));
}

const std::vector<std::string>& JsonData::Keys() {
    return EnsureDictionary().Order;
}

void JsonData::SetMember(const std::string& key, std::unique_ptr<IJsonWrapper> member) {
    Set(key, Unwrap(std::move(member)));
}

int JsonData::Add(Item item) {
    EnsureList().push_back(std::move(item));
    return Count() - 1;
}

void JsonData::Insert(int index, Item item) {
    Elements& elements = EnsureList();
    RequireInRange(index, elements.size() + 1);
    elements.insert(elements.begin() + index, std::move(item));
}

// Scalars match only within one kind, so Int 1 does not match Long 1. Containers match only when
// they share content, and an empty item finds the first JSON null.
int JsonData::IndexOf(const Item& item) {
    const Elements& elements = EnsureList();
    const auto place = std::find(elements.begin(), elements.end(), item);
    return place == elements.end() ? -1 : static_cast<int>(place - elements.begin());
}

void JsonData::Remove(const Item& item) {
    // Removes the first match only; later equal elements stay.
    if (const int index = IndexOf(item); index >= 0) RemoveAt(index);
}

void JsonData::AddElement(std::unique_ptr<IJsonWrapper> element) {
    Add(Unwrap(std::move(element)));
}

std::string JsonData::ToJson() const {
    JsonWriter writer;
    ToJson(writer);
    return writer.ToString();
}

void JsonData::ToJson(JsonWriter& writer) const {
    // A lone scalar is not a JSON text, but a node must be able to print itself.
    const bool validated = std::exchange(writer.Validate, false);
    WriteJson(writer);
    writer.Validate = validated;
}

// Children recurse here and not through ToJson, so validation is switched off and restored once
// for the whole tree.
void JsonData::WriteJson(JsonWriter& writer) const {
    const auto writeItem = [&](const Item& item) { item ? item->WriteJson(writer) : writer.Write(nullptr); };
    switch (GetJsonType()) {
    case JsonType::Object: {
        const Members& members = *std::get<std::shared_ptr<Members>>(value);
        writer.WriteObjectStart();
        for (const std::string& key : members.Order) {
            writer.WritePropertyName(key);
            writeItem(members.ByKey.at(key));
        }
        writer.WriteObjectEnd();
        break;
    }
    case JsonType::Array:
        writer.WriteArrayStart();
        std::ranges::for_each(*std::get<std::shared_ptr<Elements>>(value), writeItem);
        writer.WriteArrayEnd();
        break;
    case JsonType::String: writer.Write(std::get<std::string>(value)); break;
    case JsonType::Int: writer.Write(GetInt()); break;
    case JsonType::Long: writer.Write(GetLong()); break;
    case JsonType::Double: writer.Write(GetDouble()); break;
    case JsonType::Boolean: writer.Write(GetBoolean()); break;
    case JsonType::None: break;
    }
}

// A display text, not JSON: strings come without quotes or escapes, and containers give only their
// kind.
std::string JsonData::ToString() const {
    switch (GetJsonType()) {
    case JsonType::Object: return "JsonData object";
    case JsonType::Array: return "JsonData array";
    case JsonType::String: return GetString();
    case JsonType::Int: return std::to_string(GetInt());
    case JsonType::Long: return std::to_string(GetLong());
    case JsonType::Double: return JsonText::General(GetDouble(), JsonText::DoubleDigits);
    case JsonType::Boolean: return GetBoolean() ? "True" : "False";
    case JsonType::None: break;
    }
    return "Uninitialized JsonData";
}

bool JsonData::Equals(const JsonData& other) const {
    // A NaN differs from itself under the plain comparison, so without this case IndexOf could not
    // find one.
    if (IsDouble() && other.IsDouble() && std::isnan(GetDouble())) return std::isnan(other.GetDouble());
    return value == other.value;
}

} // namespace Zeph::XJson
