#pragma once

#include "drive/Route.h"

#include <span>
#include <sys/types.h>

namespace Sylva::Bench {

/// A path below the folder that the project was built from.
std::string SourcePath(std::string_view path);
/// Another of the project's programs, which lie beside this one.
std::string ProgramPath(std::string_view name);
Drive::Route RouteOf(int level);

/// Lets a copy of this process fill in some bytes, since a process can boot the game only once.
void FillApart(std::span<std::byte> result, const std::function<void()>& fill);

/// What a measurement gives in a copy of this process.
template <class Measure>
auto Apart(Measure measure) {
    decltype(measure()) result{};
    static_assert(std::is_trivially_copyable_v<decltype(result)>);
    FillApart(std::as_writable_bytes(std::span(&result, 1)), [&] { result = measure(); });
    return result;
}

/// Another program, running with its log silenced. It is ended when this goes.
class Program {
public:
    explicit Program(std::vector<std::string> command);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The next line of its standard output; empty once it has ended.
    std::string ReadLine();
    /// Waits for its end, and gives the processor time that it and its children took. Throws when it has failed.
    double Finish();

private:
    std::string name;
    pid_t id = 0;
    int output = -1;
};

/// A white X screen in memory. Windows opened from now on appear there, drawn by the software renderer, and their
/// sound is mixed and then dropped.
class VirtualDisplay {
public:
    VirtualDisplay();

private:
    Program server;
};

} // namespace Sylva::Bench
