/*
 * Runs work in other processes: a copy of this one, whose result comes back through shared memory,
 * or another program, whose standard output is read through a pipe. A Program starts in its
 * constructor, is read line by line, and is then either finished for its processor time or ended
 * by its destructor. VirtualDisplay keeps an X server this way and points this process and its
 * later children at it through the environment.
 */
#include "bench/game/Processes.h"

#include "engine/base/Format.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace Sylva::Bench {
namespace {

double Seconds(timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

} // namespace

std::string SourcePath(std::string_view path) {
    return std::filesystem::path(SYLVA_SOURCE_FOLDER) / path;
}

std::string ProgramPath(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Drive::Route RouteOf(int level) {
    // Levels below ten get a leading zero: 7 gives level-07.drive, and 12 gives level-12.drive.
    return Drive::Route::Read(SourcePath(Format("tests/routes/level-{0}{1}.drive", level / 10, level % 10)));
}

void FillApart(std::span<std::byte> result, const std::function<void()>& fill) {
    // The pages are shared because what a forked copy writes to its private memory never reaches
    // this process.
    void* const pages = mmap(nullptr, result.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    const auto unmap = [&result](std::byte* start) { munmap(start, result.size()); };
    const std::unique_ptr<std::byte, decltype(unmap)> shared(static_cast<std::byte*>(pages), unmap);

    const bool hasPassed = Drive::TryApart("error", [&] {
        fill();
        std::ranges::copy(result, shared.get());
    });
    if (!hasPassed) throw std::runtime_error("The game failed while it was measured.");
    std::copy_n(shared.get(), result.size(), result.begin());
}

Program::Program(std::vector<std::string> command) : name(command.front()) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::runtime_error(name + " cannot be started.");
    if (id == 0) {
        // The duplicate does not inherit the close-on-exec flag, so it stays open in the new
        // program while the pipe's own two ends close.
        dup2(ends[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    // While this process held a writing end, ReadLine could never see the end of the output.
    close(ends[1]);
    output = ends[0];
}

Program::~Program() {
    if (id > 0 && kill(id, SIGTERM) == 0) waitpid(id, nullptr, 0);
    close(output);
}

std::string Program::ReadLine() {
    std::string line;
    for (char letter = 0; letter != '\n' && read(output, &letter, 1) == 1;) {
        line += letter;
    }
    return line;
}

double Program::Finish() {
    // A blank line still holds its newline, so it does not stop this loop. Draining the pipe
    // before waiting keeps the program from blocking on a full one.
    while (!ReadLine().empty()) {
    }
    int status = 0;
    rusage usage{};
    // With the id cleared, the destructor does not signal a process that has already been waited
    // for.
    wait4(std::exchange(id, 0), &status, 0, &usage);
    if (status != 0) throw std::runtime_error(name + " has failed.");
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-wr", "-screen", "0",
              Format("{0}x{1}x24", Screen::DefaultWidth, Screen::DefaultHeight)}) {
    // Xvfb reports its number once it is ready, so this read also waits for it. From "99\n" comes
    // ":99", since stoi stops at the newline.
    const std::string number = server.ReadLine();
    if (number.empty()) throw std::runtime_error("Xvfb cannot be started.");
    setenv("DISPLAY", Format(":{0}", std::stoi(number)).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    setenv("ALSOFT_DRIVERS", "null", true);
}

} // namespace Sylva::Bench
