#include "framework/utilities/diagnostics/DebugHelper.h"

#include "engine/base/Errors.h"
#include "engine/platform/CallStack.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/runtime/profiling/Stopwatch.h"
#include "framework/utilities/collections/ListExtension.h"
#include "framework/utilities/diagnostics/Demangle.h"
#include "framework/utilities/text/StringExtension.h"

#include <malloc.h>

#include <limits>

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

/// "virtual void Game::Hero::Jump(float) const" and "Game::Hero::Jump(float) const" are both "Jump", and a
/// lambda is "<lambda>" whether the compiler or the debug information names it.
std::string BareName(std::string_view spelt) {
    constexpr std::string_view Call = "operator()";
    constexpr std::string_view Tag = "[abi:";
    // The tag that a symbol carries for the form of a result, as in "TextMaker[abi:cxx11]()", is no part of the name.
    std::string untagged(spelt.substr(0, spelt.find(" [clone")));
    for (std::size_t tag; (tag = untagged.find(Tag)) != std::string::npos;) {
        const std::size_t end = untagged.find(']', tag);
        untagged.erase(tag, end == std::string::npos ? end : end + 1 - tag);
    }
    const std::string_view signature = untagged;
    std::size_t start = 0;
    std::size_t previous = 0;
    std::size_t end = std::string_view::npos;
    int depth = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char each = signature[i];
        if (depth == 0 && signature.substr(i).starts_with("::")) {
            previous = start;
            start = i + 2;
            end = std::string_view::npos;
            ++i;
        } else if (depth == 0 && i == start && signature.substr(i).starts_with(Call)) {
            i += Call.size() - 1;
        } else if (depth == 0 && each == ' ' && end == std::string_view::npos) {
            start = i + 1;
        } else if (each == '(' || each == '<' || each == '{' || each == '[') {
            if (depth++ == 0 && each == '(' && end == std::string_view::npos) end = i;
        } else if (each == ')' || each == '>' || each == '}' || each == ']') {
            --depth;
        }
    }
    std::string_view name = signature.substr(start, end == std::string_view::npos ? end : end - start);
    if (name.starts_with("<lambda") || (name == Call && signature.substr(previous).starts_with("{lambda"))) {
        return "<lambda>";
    }
    // Only a symbol table spells out the arguments of a template.
    if (name.ends_with('>')) name = name.substr(0, name.find('<'));
    return std::string(name);
}

std::string SiteOf(CallSite site) {
    return site.file_name() + ToText(site.line());
}

struct Frame {
    std::string Name;
    std::string Site;
};

/// A linkage name reads back as the signature; a plain one, such as "f", would read back as a type.
std::string SignatureOf(const std::string& name) {
    return name.starts_with("_Z") ? Demangle(name.c_str()).value_or(name) : name;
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
    const auto nameAt = [&](int at) { return BareName(SignatureOf(stack[at].Function)); };
    if (stack.Size() <= frame + 1 || nameAt(1) != BareName(self.function_name()) ||
        nameAt(2) != BareName(caller.function_name())) {
        return {};
    }
    const CallStack::Frame& found = stack[frame + 1];
    return Frame{nameAt(frame + 1), found.File + ToText(found.Line)};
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
