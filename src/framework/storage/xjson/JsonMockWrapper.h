/*
 * Serves where a JSON tree is expected but its content is not wanted: setters drop what they get,
 * and getters report an empty, untyped value whatever was set before.
 */
#pragma once

#include "framework/storage/xjson/IJsonWrapper.h"

namespace Zeph::XJson {

/// Accepts everything and keeps nothing: reading into it skips a value.
class JsonMockWrapper final : public IJsonWrapper {
public:
    bool GetBoolean() const override { return false; }
    double GetDouble() const override { return 0; }
    std::int32_t GetInt() const override { return 0; }
    JsonType GetJsonType() const override { return JsonType::None; }
    std::int64_t GetLong() const override { return 0; }
    std::string GetString() const override { return {}; }

    void SetBoolean(bool) override {}
    void SetDouble(double) override {}
    void SetInt(std::int32_t) override {}
    void SetJsonType(JsonType) override {}
    void SetLong(std::int64_t) override {}
    void SetString(std::string) override {}
    // The node is taken over by value and destroyed with the parameter, so a skipped subtree frees
    // itself.
    void AddElement(std::unique_ptr<IJsonWrapper>) override {}
    void SetMember(const std::string&, std::unique_ptr<IJsonWrapper>) override {}

    int Count() const override { return 0; }

    // The collection operations of `JsonData`, on a collection that stays empty.
    int Add(const auto&...) { return 0; }
    void Insert(int, const auto&...) {}
    int IndexOf(const auto&) const { return -1; }
    bool Contains(const auto&) const { return false; }
    void Remove(const auto&) {}
    void RemoveAt(int) {}
    void Clear() {}

    std::string ToJson() const override { return {}; }
    // Writes nothing, not even null, so a caller that has just written a property name still owes
    // its value.
    void ToJson(JsonWriter&) const override {}
};

} // namespace Zeph::XJson
