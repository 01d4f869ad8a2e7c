/*
 * Keeps one argument list for the whole process and answers lookups by scanning it from the front,
 * so the first of two equal keys wins. The public functions reach the list through Current(),
 * which fills it from the system on first use; after SetArgs or AppendArgs, later lookups see the
 * changed list.
 */
#include "framework/services/buildconfig/CommandLineArgParser.h"

#include "engine/base/Lasting.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/text/StringExtension.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Zeph::CommandLineArgParser {
namespace {

/// The system lists them with a zero after each.
std::vector<std::string> ProcessArguments() {
    const std::string file = "/proc/self/cmdline";
    std::string list = FileHelper::Exists(file) ? FileHelper::ReadAllText(file) : "";
    // The last argument ends in a zero too. Left in place, it would look like a separator with one
    // more, empty argument behind it: "game\0-level\0" is meant as two arguments.
    if (list.ends_with('\0')) list.pop_back();
    return StringExtension::Split(list, std::string(1, '\0'));
}

std::vector<std::string>& Current() {
    struct Arguments {
        std::vector<std::string> Args = ProcessArguments();
    };
    return Engine::Lasting<Arguments>().Args;
}

int FindKeyIndex(std::string_view key) {
    const auto found = std::ranges::find(Args(), key);
    return found == Args().end() ? -1 : static_cast<int>(found - Args().begin());
}

const std::string* ValueAfter(std::string_view key) {
    // A missing key gives -1 + 1 = 0 and a key in the last place gives the list's size; the range
    // test below turns both into null.
    const int next = FindKeyIndex(key) + 1;
    return next > 0 && next < std::ssize(Args()) ? &Args()[next] : nullptr;
}

} // namespace

const std::vector<std::string>& Args() {
    return Current();
}

void SetArgs(std::vector<std::string> commandLineArgs) {
    Current() = std::move(commandLineArgs);
}

void AppendArgs(const std::vector<std::string>& newArgs) {
    Current().insert(Current().end(), newArgs.begin(), newArgs.end());
}

bool HasKey(std::string_view key) {
    return FindKeyIndex(key) >= 0;
}

std::string GetStringKey(std::string_view key, std::string_view defaultValue) {
    const std::string* value = ValueAfter(key);
    return value ? *value : std::string(defaultValue);
}

int GetIntKey(std::string_view key, int defaultValue) {
    const std::string* value = ValueAfter(key);
    if (!value) return defaultValue;

    int number = 0;
    const char* const last = value->data() + value->size();
    const auto [end, error] = std::from_chars(value->data(), last, number);
    // from_chars stops at the first character it cannot use, so "12x" leaves end short of last and
    // throws, as do an empty argument and a number too large for an int.
    if (error != std::errc() || end != last) throw std::invalid_argument(std::string(key) + " takes a whole number.");
    return number;
}

} // namespace Zeph::CommandLineArgParser
