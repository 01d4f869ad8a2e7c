#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The calls on the machine stack, innermost first, as the debug information of their code tells them.
///
/// A function that the compiler inlined has a frame of its own here, since debug information records each inlined
/// call (-g1 does too). A call that the compiler turned into a jump has none: the function that made it had left the
/// stack before the call, so its caller comes next. Code without debug information, such as the system's libraries
/// and the release build, shows no more than a symbol, which cannot say what was inlined into it. The walk ends at
/// such a frame, since neither it nor any frame past it can be counted. Any thread may walk its own stack; a signal
/// handler may not, since the walk takes a lock and allocates.
class CallStack {
public:
    struct Frame {
        /// The function's own name, without the classes and namespaces around it, much as the compiler spells it in
        /// the function's signature: "Jump", "Make<int>", "operator long unsigned int", "operator auto".
        std::string Function;
        /// A lambda's body, whose name is "operator()".
        bool IsLambda = false;
        /// Where the frame calls the next one in: for frame 0, where the walk was asked for.
        std::string File;
        int Line = 0;
    };

    /// Frames 0 to deepest, where frame 0 is the function that calls this and frame 1 its caller; fewer where the
    /// stack is not that deep or the walk ended.
    [[gnu::noinline]] static CallStack Capture(int deepest);

    int Size() const { return static_cast<int>(frames.size()); }
    const Frame& operator[](int frame) const { return frames.at(frame); }

private:
    std::vector<Frame> frames;
};

} // namespace Engine
