#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"
#include "framework/storage/xjson/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Appends single values to one shared text, with no structure and no checks. Real numbers get three decimals.
namespace Zeph::XJson::JsonTokenizer {

/// Empties the shared text and returns it.
std::string& GetWriter();

void Write(bool value);
void Write(std::int32_t value);
void Write(std::int64_t value);
void Write(std::uint64_t value);
void Write(float value);
void Write(double value);
void Write(Decimal value);
void Write(std::string_view text);
void Write(const char* text);
void Write(Vector2 value);
void Write(Vector3 value);
void Write(Vector4 value);
void Write(Quaternion value);
void Write(const Rect& value);

} // namespace Zeph::XJson::JsonTokenizer
