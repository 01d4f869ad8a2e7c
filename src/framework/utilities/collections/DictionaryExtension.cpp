#include "framework/utilities/collections/DictionaryExtension.h"

#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/diagnostics/Demangle.h"

#include <cstdint>

namespace Zeph::DictionaryExtension {
namespace {

using Engine::ToText;

std::string ToText(Color color) {
    return Format("RGBA({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a);
}

std::string ToText(Color32 color) {
    return Format("RGBA({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a);
}

/// A null text is shown as nothing, as an empty value is.
std::string ToText(const char* text) {
    return text ? text : "";
}

/// The name that the type has in the source, never the compiler's own spelling of it.
std::string NameOf(const std::type_info& type) {
    return Demangle(type).value_or("a value of an unknown type");
}

/// The text of the value if it is one of the listed types, or else the name of its type.
template <class T, class... Others>
std::string TextOf(const std::any& value) {
    if (const T* typed = std::any_cast<T>(&value)) return ToText(*typed);
    if constexpr (sizeof...(Others) > 0) {
        return TextOf<Others...>(value);
    } else {
        return value.has_value() ? NameOf(value.type()) : "";
    }
}

std::string TextOf(const std::any& value) {
    return TextOf<std::string, std::string_view, const char*, bool, char, signed char, unsigned char, short,
                  unsigned short, int, unsigned, long, unsigned long, long long, unsigned long long, float, double,
                  Vector2, Vector3, Color, Color32>(value);
}

} // namespace

std::any GetBaseObject(const Options& options, const std::string& key, const Options* defaultOptions) {
    if (options.contains(key)) return options.at(key);
    return defaultOptions ? defaultOptions->at(key) : std::any();
}

void PrintDictionary(const Options& dictionary) {
    for (const auto& [key, value] : dictionary) {
        ZephLogger::Log(key + " " + TextOf(value));
    }
}

} // namespace Zeph::DictionaryExtension
