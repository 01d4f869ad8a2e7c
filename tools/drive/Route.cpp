/*
 * Loads, saves and plays the scripts that win levels, and tries things out in forked copies of the
 * process. A route keeps the file's lines whole, comments and heading included, so an index into
 * them stays one less than the line number in the file.
 */
#include "drive/Route.h"

#include "drive/Script.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/utilities/files/FileHelper.h"

#include <iostream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Sylva::Drive {

Route Route::Read(const std::string& file) {
    constexpr std::string_view Heading = "# sylva-drive --level ";
    Route route{file};
    std::istringstream text(FileHelper::ReadAllText(file));
    for (std::string line; std::getline(text, line);) {
        route.MayBeHurt |= line.starts_with("# may be hurt");
        route.Lines.push_back(line);
    }
    if (route.Lines.empty() || !route.Lines[0].starts_with(Heading)) {
        throw std::invalid_argument(Format("{0} must begin with \"{1}N\"", file, Heading));
    }
    // The rest of the line must be the number and nothing else, or ParseNumber throws.
    route.Level = static_cast<int>(ParseNumber(route.Lines[0].substr(Heading.size())));
    return route;
}

void Route::Write() const {
    std::string text;
    for (const std::string& line : Lines) {
        text += line + '\n';
    }
    if (!FileHelper::TryWriteAllText(File, text)) throw std::runtime_error(Format("{0} cannot be written", File));
}

void Route::Play(Driver& driver, std::size_t first, std::size_t last) const {
    // Empty lines stand in for those that are skipped, so that errors name the right one.
    std::string text(first, '\n');
    for (std::size_t i = first; i < std::min(last, Lines.size()); ++i) {
        text += Lines[i] + '\n';
    }
    RunScript(driver, text, File);
}

bool TryApart(const std::string& label, const std::function<void()>& attempt) {
    // Text still in the buffer would be copied by the fork and printed twice.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("The process cannot be copied.");
    if (child == 0) {
        Log::SetSink([&label](Log::Severity severity, std::string_view message) {
            if (severity == Log::Severity::Error && !label.empty()) std::cout << label << ": " << message << '\n';
        });
        Guarded([&attempt] {
            try {
                attempt();
            } catch (const Settled&) {
            }
        });
        std::cout.flush();
        // Leaves without running destructors or exit handlers, so the copy does not shut down the
        // game it inherited. Nothing is flushed on this way out, hence the flush before it.
        _exit(Log::ErrorCount() == 0 ? 0 : 1);
    }

    int status = 0;
    waitpid(child, &status, 0);
    // A copy killed by a signal has no exit status to read, so a crash is thrown rather than
    // returned as false.
    if (WIFSIGNALED(status)) throw std::runtime_error(Format("{0}: the game crashed", label));
    return WEXITSTATUS(status) == 0;
}

} // namespace Sylva::Drive
