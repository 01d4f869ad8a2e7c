#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Zeph::XJson {

class JsonWriter;

enum class JsonType { None, Object, Array, String, Int, Long, Double, Boolean };

/// A node of a JSON tree, as the mapper builds it when it reads without a type.
class IJsonWrapper {
public:
    virtual ~IJsonWrapper() = default;

    bool IsArray() const { return GetJsonType() == JsonType::Array; }
    bool IsBoolean() const { return GetJsonType() == JsonType::Boolean; }
    bool IsDouble() const { return GetJsonType() == JsonType::Double; }
    bool IsInt() const { return GetJsonType() == JsonType::Int; }
    bool IsLong() const { return GetJsonType() == JsonType::Long; }
    bool IsObject() const { return GetJsonType() == JsonType::Object; }
    bool IsString() const { return GetJsonType() == JsonType::String; }

    virtual bool GetBoolean() const = 0;
    virtual double GetDouble() const = 0;
    virtual std::int32_t GetInt() const = 0;
    virtual JsonType GetJsonType() const = 0;
    virtual std::int64_t GetLong() const = 0;
    virtual std::string GetString() const = 0;

    virtual void SetBoolean(bool value) = 0;
    virtual void SetDouble(double value) = 0;
    virtual void SetInt(std::int32_t value) = 0;
    virtual void SetJsonType(JsonType type) = 0;
    virtual void SetLong(std::int64_t value) = 0;
    virtual void SetString(std::string value) = 0;

    /// Appends an element to an array. An empty pointer is the JSON null.
    virtual void AddElement(std::unique_ptr<IJsonWrapper> element) = 0;

    /// Adds or replaces a member of an object. An empty pointer is the JSON null.
    virtual void SetMember(const std::string& key, std::unique_ptr<IJsonWrapper> member) = 0;

    virtual int Count() const = 0;
    virtual std::string ToJson() const = 0;
    virtual void ToJson(JsonWriter& writer) const = 0;
};

} // namespace Zeph::XJson
