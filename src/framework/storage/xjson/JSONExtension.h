/*
 * Forwards short names to the mapper; the file form reads the whole text and hands it to the
 * string form.
 */
#pragma once

#include "framework/storage/xjson/JsonMapper.h"
#include "framework/utilities/files/FileHelper.h"

/// Shorthands for the mapper.
namespace Zeph::JSONExtension {

using XJson::JsonMapper::ToJson;
using XJson::JsonMapper::ToJsonPretty;

inline AnyRecord FromJsonString(std::string json, const TypeInfo& type) {
    return XJson::JsonMapper::ToObject(std::move(json), type);
}

// The pointer is empty when the first read finds no value in the text.
template <class T>
std::shared_ptr<T> FromJsonString(std::string json) {
    return XJson::JsonMapper::ToObject<T>(std::move(json));
}

template <class T>
std::shared_ptr<T> FromJson(const std::string& filename) {
    return FromJsonString<T>(FileHelper::ReadAllText(filename));
}

} // namespace Zeph::JSONExtension
