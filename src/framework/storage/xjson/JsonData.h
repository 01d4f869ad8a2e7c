#pragma once

#include "framework/storage/xjson/IJsonWrapper.h"

#include <optional>
#include <variant>
#include <vector>

namespace Zeph::XJson {

/// One JSON value of any kind: an ordered dictionary, a list or a scalar. Copies of an object or an array share
/// its content, and only such copies are equal. Using a value as a kind it is not throws `std::logic_error`.
class JsonData final : public IJsonWrapper {
public:
    static constexpr std::string_view TypeName = "JsonData";

    /// A member or an element; empty for the JSON null.
    using Item = std::optional<JsonData>;

    JsonData() = default;
    JsonData(bool boolean) : value(boolean) {}
    JsonData(double number) : value(number) {}
    JsonData(std::int32_t number) : value(number) {}
    JsonData(std::int64_t number) : value(number) {}
    JsonData(std::string text) : value(std::move(text)) {}
    JsonData(const char* text);

    explicit operator bool() const;
    explicit operator double() const;
    explicit operator std::int32_t() const;
    explicit operator std::int64_t() const;
    explicit operator std::string() const;

    bool GetBoolean() const override;
    double GetDouble() const override;
    std::int32_t GetInt() const override;
    JsonType GetJsonType() const override;
    std::int64_t GetLong() const override;
    std::string GetString() const override;

    void SetBoolean(bool boolean) override { value = boolean; }
    void SetDouble(double number) override { value = number; }
    void SetInt(std::int32_t number) override { value = number; }
    void SetJsonType(JsonType type) override;
    void SetLong(std::int64_t number) override { value = number; }
    void SetString(std::string text) override { value = std::move(text); }

    /// The member under a key; throws `std::out_of_range` when there is none.
    Item& operator[](const std::string& key);

    /// The element, or the member in key order, at a position.
    Item& operator[](int index);

    int Count() const override;
    void Clear();
    void RemoveAt(int index);
    std::vector<Item> Values() const;

    // As a dictionary. These make a value of no kind yet an object.
    void Set(const std::string& key, Item item);
    void Add(const std::string& key, Item item);
    void Insert(int index, const std::string& key, Item item);
    bool ContainsKey(const std::string& key);
    void RemoveKey(const std::string& key);
    const std::vector<std::string>& Keys();
    void SetMember(const std::string& key, std::unique_ptr<IJsonWrapper> member) override;

    // As a list. These make a value of no kind yet an array.
    int Add(Item item);
    void Insert(int index, Item item);
    int IndexOf(const Item& item);
    bool Contains(const Item& item) { return IndexOf(item) >= 0; }
    void Remove(const Item& item);
    void AddElement(std::unique_ptr<IJsonWrapper> element) override;

    std::string ToJson() const override;
    void ToJson(JsonWriter& writer) const override;
    std::string ToString() const;
    bool Equals(const JsonData& other) const;
    bool operator==(const JsonData& other) const { return Equals(other); }

private:
    struct Members;
    using Elements = std::vector<Item>;

    template <class T>
    const T& As(const char* complaint) const;

    Members& EnsureDictionary();
    Elements& EnsureList();
    void EnsureCollection() const;
    void WriteJson(JsonWriter& writer) const;

    // In the order of `JsonType`.
    std::variant<std::monostate, std::shared_ptr<Members>, std::shared_ptr<Elements>, std::string, std::int32_t,
                 std::int64_t, double, bool>
        value;
};

} // namespace Zeph::XJson
