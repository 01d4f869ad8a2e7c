#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zeph {

/// The calls on the machine stack, innermost first, and what the loaded files' symbol tables say of them.
class CallStack {
public:
    /// Frames 0 to deepest, where frame 0 is the function that calls this and frame 1 its caller; fewer when the
    /// stack is not that deep. A call that the compiler inlined or turned into a jump has no frame of its own.
    [[gnu::noinline]] static CallStack Capture(int deepest);

    int Size() const { return static_cast<int>(returns.size()); }
    /// The demangled signature of the function that the frame is in, where a symbol table names it.
    std::optional<std::string> Function(int frame) const;
    /// The loaded file and the place in it to which the frame returns: the same text for the same call each run.
    std::string Site(int frame) const;

private:
    std::vector<void*> returns;
};

} // namespace Zeph
