#include "framework/utilities/diagnostics/DebugHelper.h"

#include "engine/base/Errors.h"
#include "engine/platform/CallStack.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/runtime/profiling/Stopwatch.h"
#include "framework/utilities/collections/ListExtension.h"
#include "framework/utilities/text/StringExtension.h"

#include <malloc.h>

#include <cctype>
#include <limits>
#include <utility>

namespace Zeph::DebugHelper {
namespace {

Stopwatch Measure(const Action& method) {
    Stopwatch stopwatch;
    stopwatch.Start();
    method();
    stopwatch.Stop();
    return stopwatch;
}

Stopwatch MeasureAfterTrim(const Action& method) {
    malloc_trim(0);
    return Measure(method);
}

std::int64_t WholeMilliseconds(const Stopwatch& stopwatch) {
    return static_cast<std::int64_t>(stopwatch.ElapsedMilliseconds());
}

void LogSummary(std::string_view unit, const std::vector<float>& values) {
    const auto [min, max] = std::ranges::minmax(values);
    const float average = ListExtension::Average(values, std::identity());
    ZephLogger::LogFormat("{0}: Min: {1}, Max: {2}, Avg: {3}", unit, min, max, average);
}

/// The operators that are spelt with symbols, each before the shorter ones it begins with.
constexpr std::string_view OperatorSymbols[] = {"->*", "<=>", "<<=", ">>=", "()", "[]", "->", "++", "--", "<<",
                                                ">>",  "<=",  ">=",  "==",  "!=", "&&", "||", "+=", "-=", "*=",
                                                "/=",  "%=",  "^=",  "&=",  "|=", "+",  "-",  "*",  "/",  "%",
                                                "^",   "&",   "|",   "~",   "!",  "=",  "<",  ">",  ","};
/// The operators that are spelt with a word; those that make and free arrays take "[]" after it.
constexpr std::string_view OperatorWords[] = {"new", "delete", "co_await"};
constexpr std::string_view Operator = "operator";

bool IsWordCharacter(char each) {
    return std::isalnum(static_cast<unsigned char>(each)) || each == '_';
}

bool IsOperatorAt(std::string_view signature, std::size_t at) {
    const std::string_view rest = signature.substr(at);
    return rest.starts_with(Operator) && (rest.size() == Operator.size() || !IsWordCharacter(rest[Operator.size()]));
}

/// A template's arguments, which follow its name in the debug information and the signature's "[with …]".
std::string WithoutTemplateArguments(std::string_view spelt) {
    std::string bare;
    int depth = 0;
    for (const char each : spelt) {
        depth += each == '<';
        if (depth == 0) bare += each;
        depth -= each == '>' && depth > 0;
    }
    return bare;
}

/// The words of the built-in types, and those that qualify a type.
constexpr std::string_view BuiltInWords[] = {"void",     "bool",     "char",   "wchar_t",  "char8_t",
                                             "char16_t", "char32_t", "signed", "unsigned", "short",
                                             "int",      "long",     "float",  "double",   "__int128"};
constexpr std::string_view Qualifiers[] = {"const", "volatile"};

/// How the compiler spells the built-in types of more than one word, and how the source writes them.
constexpr std::pair<std::string_view, std::string_view> BuiltInTypes[] = {
    {"long long unsigned int", "unsigned long long"}, {"long long int", "long long"},
    {"long unsigned int", "unsigned long"},           {"long int", "long"},
    {"short unsigned int", "unsigned short"},         {"short int", "short"},
    {"__int128 unsigned", "unsigned __int128"},
};

/// A type as the source writes it. The compiler writes "long unsigned int" for "unsigned long", and the debug
/// information puts the qualifiers of a built-in type after it: "char const*" for "const char*".
std::string TypeSpelt(std::string_view type) {
    std::string spelt;
    for (std::size_t i = 0; i < type.size();) {
        // The words from here that name a built-in type, with its qualifiers, as in "long unsigned int const".
        std::string qualifiers;
        std::string builtIn;
        std::size_t end = i;
        for (std::size_t word = i; word == 0 || !IsWordCharacter(type[word - 1]);) {
            std::size_t wordEnd = word;
            while (wordEnd < type.size() && IsWordCharacter(type[wordEnd])) {
                ++wordEnd;
            }
            const std::string_view each = type.substr(word, wordEnd - word);
            if (std::ranges::count(Qualifiers, each)) {
                qualifiers += std::string(each) + " ";
            } else if (std::ranges::count(BuiltInWords, each)) {
                builtIn += (builtIn.empty() ? "" : " ") + std::string(each);
            } else {
                break;
            }
            end = wordEnd;
            if (wordEnd == type.size() || type[wordEnd] != ' ') break;
            word = wordEnd + 1;
        }
        if (builtIn.empty()) {
            spelt += type[i++];
            continue;
        }
        const auto known =
            std::ranges::find(BuiltInTypes, builtIn, &std::pair<std::string_view, std::string_view>::first);
        spelt += qualifiers + std::string(known == std::end(BuiltInTypes) ? std::string_view(builtIn) : known->second);
        i = end;
    }
    return spelt;
}

/// The name of the operator whose word "operator" ends at the given place, as the source spells it, and where that
/// name ends. A conversion is named with its type, which runs up to its arguments.
std::pair<std::string, std::size_t> ReadOperator(std::string_view signature, std::size_t at) {
    const std::string_view rest = signature.substr(at);
    for (const std::string_view symbol : OperatorSymbols) {
        if (rest.starts_with(symbol)) return {std::string(Operator) + std::string(symbol), at + symbol.size()};
    }
    if (rest.starts_with("\"\"")) {
        // A literal's suffix is written with or without a space before it.
        const std::size_t suffix = std::min(rest.find_first_not_of(' ', 2), rest.size());
        std::size_t end = suffix;
        while (end < rest.size() && IsWordCharacter(rest[end])) {
            ++end;
        }
        return {std::string(Operator) + "\"\"" + std::string(rest.substr(suffix, end - suffix)), at + end};
    }
    for (const std::string_view word : OperatorWords) {
        const std::size_t after = word.size() + 1;
        if (rest.starts_with(" ") && rest.substr(1).starts_with(word) &&
            (rest.size() == after || !IsWordCharacter(rest[after]))) {
            // The compiler writes "operator new []", and the source most often "operator new[]".
            const std::size_t array = rest.find_first_not_of(' ', after);
            const bool isArray = array != std::string_view::npos && rest.substr(array).starts_with("[]");
            return {std::string(Operator) + " " + std::string(word) + (isArray ? "[]" : ""),
                    at + (isArray ? array + 2 : after)};
        }
    }
    // The type runs up to the arguments, past the parentheses of "decltype(auto)".
    std::size_t end = 0;
    for (int depth = 0; end < rest.size(); ++end) {
        const char each = rest[end];
        if (depth == 0 && each == '(' && !rest.substr(0, end).ends_with("decltype")) break;
        depth += each == '<' || each == '(' ? 1 : each == '>' || each == ')' ? -1 : 0;
    }
    const std::string_view type = rest.substr(0, end);
    const std::size_t first = type.find_first_not_of(' ');
    if (first == std::string_view::npos) return {std::string(Operator), at + end};
    return {std::string(Operator) + " " + TypeSpelt(type.substr(first)), at + end};
}

/// "virtual void Game::Hero::Jump(float) const" and "Jump" are both "Jump", an operator is "operator<" or
/// "operator unsigned long", and a lambda is "<lambda>", whether a function's signature or the debug information
/// names it. The compiler writes both, in much the same words; a signature ends with its template's arguments.
std::string BareName(std::string_view spelt) {
    const std::string_view signature = spelt.substr(0, spelt.find(" [with "));
    // The name is the last of the names joined by "::", each of which may be followed by its arguments and their
    // qualifiers, as the functions that hold a lambda are. Words before a name are the form of its result, which may
    // hold parentheses: "decltype(auto)", and those around the name of a function whose result is a pointer to a
    // function, as in "int (* Game::Pick())(int)".
    std::string name;
    bool isOperator = false;
    bool named = false;
    std::size_t start = 0;
    int depth = 0;
    int around = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char each = signature[i];
        if (depth == 0 && signature.substr(i).starts_with("::")) {
            if (!named) name = signature.substr(start, i - start);
            isOperator = named = false;
            start = i + 2;
            ++i;
        } else if (depth == 0 && !named && i == start && IsOperatorAt(signature, i)) {
            std::tie(name, i) = ReadOperator(signature, i + Operator.size());
            isOperator = named = true;
            --i;
        } else if (depth == 0 && !named && (each == ' ' || (i == start && (each == '*' || each == '&')))) {
            start = i + 1;
        } else if (depth == 0 && !named && i == start && each == '(') {
            ++around;
            start = i + 1;
        } else if (depth == 0 && around > 0 && each == ')') {
            --around;
        } else if (each == '(' || each == '<' || each == '{' || each == '[') {
            if (depth++ == 0 && each == '(' && !named && signature.substr(start, i - start) != "decltype") {
                name = signature.substr(start, i - start);
                named = true;
            }
        } else if (each == ')' || each == '>' || each == '}' || each == ']') {
            --depth;
        }
    }
    if (!named) name = signature.substr(start);
    if (name.starts_with("<lambda")) return "<lambda>";
    return isOperator ? name : WithoutTemplateArguments(name);
}

/// How the debug information names a namespace without a name, and how a signature names it.
constexpr std::string_view UnnamedNamespace = "(anonymous namespace)";
constexpr std::string_view UnnamedNamespaceSpelt = "{anonymous}";

/// The name of a frame of the machine stack, in the same words as its signature's. A conversion's type may lie in a
/// namespace without a name, which the two spell differently.
std::string BareName(const CallStack::Frame& frame) {
    if (frame.IsLambda) return "<lambda>";
    std::string spelt = frame.Function;
    for (std::size_t at = spelt.find(UnnamedNamespace); at != std::string::npos;
         at = spelt.find(UnnamedNamespace, at + UnnamedNamespaceSpelt.size())) {
        spelt.replace(at, UnnamedNamespace.size(), UnnamedNamespaceSpelt);
    }
    return BareName(spelt);
}

std::string SiteOf(CallSite site) {
    return site.file_name() + ToText(site.line());
}

struct Frame {
    std::string Name;
    std::string Site;
};

std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

/// Whether a bare name is a conversion's, which holds a type: "operator unsigned long" but not "operator new".
bool IsConversion(std::string_view name) {
    if (!name.starts_with(Operator) || !name.substr(Operator.size()).starts_with(" ")) return false;
    const std::string_view rest = name.substr(Operator.size() + 1);
    return std::ranges::none_of(OperatorWords, [&](std::string_view word) {
        return rest.starts_with(word) && (rest.size() == word.size() || !IsWordCharacter(rest[word.size()]));
    });
}

/// Whether a frame of the machine stack is the call that a call site describes: the same function by name. Only a
/// conversion may be spelt otherwise on the two sides, since its name holds a type: a conversion to a template's
/// parameter is "operator T" in its signature and "operator int<int>" in the debug information. A conversion's frame
/// is therefore taken for a conversion's call site where it calls from the same line of a file of the same name. That
/// is the cost: a conversion that hands on the call site of another conversion on the same line of a file of that
/// name is taken for the other, and the frames above it are named as if they were the other's. The columns of a call
/// are no help: the debug information may give a call the column of the expression around it.
bool IsCallAt(const CallStack::Frame& frame, CallSite site) {
    const std::string framed = BareName(frame);
    const std::string called = BareName(site.function_name());
    if (framed == called) return true;
    return IsConversion(framed) && IsConversion(called) && frame.Line == static_cast<int>(site.line()) &&
           FileName(frame.File) == FileName(site.file_name());
}

/// Frame 0 is the function that asks, and frame 1 its caller, whose call site comes with the call. Deeper frames
/// come from the machine stack, trusted only while its frames above this one are that same function and caller.
[[gnu::noinline]] std::optional<Frame> FrameAt(int frame, CallSite self, CallSite caller) {
    if (frame == 0) return Frame{BareName(self.function_name()), SiteOf(self)};
    if (frame == 1) return Frame{BareName(caller.function_name()), SiteOf(caller)};
    // The stack's frame 0 is this function, so the asking function's frames lie one further up; and no stack is as
    // deep as the largest int.
    if (frame < 0 || frame == std::numeric_limits<int>::max()) return {};
    const CallStack stack = CallStack::Capture(frame + 1);
    if (stack.Size() <= frame + 1 || !IsCallAt(stack[1], self) || !IsCallAt(stack[2], caller)) return {};
    const CallStack::Frame& found = stack[frame + 1];
    return Frame{BareName(found), found.File + ToText(found.Line)};
}

} // namespace

std::string TimeMethod(const Action& method) {
    const Stopwatch stopwatch = MeasureAfterTrim(method);
    return Format("Tick: {0} Ms: {1}", stopwatch.ElapsedTicks(), WholeMilliseconds(stopwatch));
}

std::int64_t TimeMethodTick(const Action& method) {
    return Measure(method).ElapsedTicks();
}

std::int64_t TimeMethodTickWithGC(const Action& method) {
    return MeasureAfterTrim(method).ElapsedTicks();
}

void TimeMethod(const Action& method, const std::string& group) {
    const Stopwatch stopwatch = Measure(method);
    Statics().Ticks[group].push_back(static_cast<float>(stopwatch.ElapsedTicks()));
    Statics().Milliseconds[group].push_back(static_cast<float>(WholeMilliseconds(stopwatch)));
}

void TimeMethodLog(const std::string& group) {
    if (!Statics().Ticks.contains(group)) return ZephLogger::Log("Invalid group");
    ZephLogger::LogFormat("{0}: Count: {1}", group, Statics().Ticks[group].size());
    LogSummary("Ticks", Statics().Ticks[group]);
    LogSummary("Milliseconds", Statics().Milliseconds[group]);
}

void TimeMethodLog(const Action& method, const std::string& debugMessage) {
    ZephLogger::Log(debugMessage + TimeMethod(method));
}

void LogMethodName(std::string_view additionalMessage, const SceneObject* obj, CallSite caller) {
    const std::string name = BareName(caller.function_name());
    ZephLogger::Log(additionalMessage.empty() ? name : Format("{0}: {1}", name, additionalMessage), obj);
}

void LogMethodName(const SceneObject& obj, CallSite caller) {
    LogMethodName("", &obj, caller);
}

void LogMethodName(int backFrameCount, std::string_view additionalMessage, CallSite caller) {
    const std::optional<Frame> frame = FrameAt(backFrameCount, CallSite::current(), caller);
    if (!frame) throw NullReferenceError("That frame of the call stack is not known.");
    ZephLogger::Log(additionalMessage.empty() ? frame->Name : Format("{0}: {1}", frame->Name, additionalMessage));
}

std::string CurrentMethodName(int backstep, CallSite caller) {
    const std::optional<Frame> frame = FrameAt(backstep, CallSite::current(), caller);
    return frame ? frame->Name : "cannot find method";
}

int GetLineNumber(int stackBack, CallSite caller) {
    const std::optional<Frame> frame = FrameAt(stackBack, CallSite::current(), caller);
    if (!frame) throw NullReferenceError("That frame of the call stack is not known.");
    return StringExtension::GetStableHashCode(frame->Site);
}

void ClearConsole() {
    if (!Statics().ConsoleClearMethodInfo) throw NullReferenceError("There is no editor console to clear.");
    Statics().ConsoleClearMethodInfo();
}

} // namespace Zeph::DebugHelper
