/*
 * Sorts a method's parameter type into a kind, converts a default value to that kind and turns the
 * current value back into text. The kind decides which field is filled and which is read, while
 * the other fields keep what they had.
 */
#include "framework/runtime/behaviours/ZephEventParam.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "framework/runtime/logging/ZephLogger.h"

#include <algorithm>

namespace Zeph {
namespace {

using Value = ZephEventParam::Value;

// Indexed by `ParamTypeEnum`, so the order must follow the enum.
constexpr std::string_view KindNames[] = {"boolParam",   "intParam",       "stringParam",  "floatParam",
                                          "objectParam", "transformParam", "vector3Param", "unhandledParam"};

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const Ref<Transform>& transform) const { return transform ? transform->Name() : ""; }
    std::string operator()(const auto& value) const { return ToText(value); }
};

// Nothing counts as 0 and a flag as 0 or 1; the rest is turned into text and parsed, so the text
// "2.5" gives 2.5.
float NumberOf(const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return 0;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return ParseArgument(std::visit(TextOf{}, value));
}

/// Compares without regard to letter case, and without the locale.
bool SameLetters(std::string_view text, std::string_view lowerCaseWord) {
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    };
    // Only the first text is lowered, so the word compared with must already be in lower case.
    return std::ranges::equal(text, lowerCaseWord, {}, lower);
}

/// A text in any letter case, "TRUE" as well as "true".
bool FlagOf(const Value& value) {
    // Text must be one of the two words, so "1" and an empty text throw, while the number 1 is
    // true.
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return NumberOf(value) != 0;
    if (SameLetters(*text, "true")) return true;
    if (SameLetters(*text, "false")) return false;
    throw std::invalid_argument(Format("\"{0}\" is neither true nor false.", *text));
}

} // namespace

ZephEventParam::ZephEventParam(const std::type_info& parameterType) {
    // `typeid` ignores references and outer const, so a `const std::string&` parameter is a
    // `stringParam` too.
    const std::pair<const std::type_info&, ParamTypeEnum> kinds[] = {
        {typeid(int), intParam},   {typeid(std::string), stringParam},  {typeid(float), floatParam},
        {typeid(bool), boolParam}, {typeid(Transform), transformParam}, {typeid(Vector3), vector3Param},
    };
    ParamType = unhandledParam;
    for (const auto& [type, kind] : kinds) {
        if (type == parameterType) ParamType = kind;
    }
}

ZephEventParam::ZephEventParam(const std::type_info& parameterType, const Value& defValue)
    : ZephEventParam(parameterType) {
    switch (ParamType) {
    case boolParam: boolParameter = FlagOf(defValue); break;
    case intParam:
        // An int is taken as it is, because a float cannot hold every int: 16777217 would become
        // 16777216.
        intParameter = std::holds_alternative<int>(defValue) ? std::get<int>(defValue) : RoundToInt(NumberOf(defValue));
        break;
    case stringParam: stringParameter = std::visit(TextOf{}, defValue); break;
    case floatParam: floatParameter = NumberOf(defValue); break;
    case transformParam:
        if (!std::holds_alternative<std::monostate>(defValue)) transformParameter = std::get<Ref<Transform>>(defValue);
        break;
    // Unlike the other kinds, a vector has no fallback for a missing value: `std::get` throws.
    case vector3Param: vector3Parameter = std::get<Vector3>(defValue); break;
    default: break;
    }
}

Value ZephEventParam::GetCurrentParam() const {
    switch (ParamType) {
    case boolParam: return boolParameter;
    case intParam: return intParameter;
    case stringParam: return stringParameter;
    case floatParam: return floatParameter;
    case transformParam: return transformParameter;
    case vector3Param: return vector3Parameter;
    // The empty value becomes empty text, so `ToString` gives "(unhandledParam = )" after the
    // error is logged.
    default: ZephLogger::LogError("This should not happen"); return {};
    }
}

std::string ZephEventParam::ToString() const {
    return Format("({0} = {1})", KindNames[ParamType], std::visit(TextOf{}, GetCurrentParam()));
}

} // namespace Zeph
