#include "framework/utilities/collections/DictionaryExtension.h"

#include "framework/runtime/logging/ZephLogger.h"

#include <cstdint>

namespace Zeph::DictionaryExtension {
namespace {

/// The text of the value if it is one of the listed types, or else the name of its type.
template <class T, class... Others>
std::string TextOf(const std::any& value) {
    if (const T* typed = std::any_cast<T>(&value)) return ToText(*typed);
    if constexpr (sizeof...(Others) > 0) {
        return TextOf<Others...>(value);
    } else {
        return value.has_value() ? value.type().name() : "";
    }
}

} // namespace

std::any GetBaseObject(const Options& options, const std::string& key, const Options* defaultOptions) {
    if (options.contains(key)) return options.at(key);
    return defaultOptions ? defaultOptions->at(key) : std::any();
}

void PrintDictionary(const Options& dictionary) {
    for (const auto& [key, value] : dictionary) {
        ZephLogger::Log(key + " " + TextOf<std::string, const char*, bool, int, std::int64_t, float, double>(value));
    }
}

} // namespace Zeph::DictionaryExtension
