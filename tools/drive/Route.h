#pragma once

#include "drive/Driver.h"

namespace Sylva::Drive {

/// The script that wins one level.
struct Route {
    /// Takes the level's number from the first line, "# sylva-drive --level N".
    static Route Read(const std::string& file);
    void Write() const;

    /// Plays the lines from one index up to another.
    void Play(Driver& driver, std::size_t first = 0, std::size_t last = std::string::npos) const;

    std::string File;
    int Level = 0;
    std::vector<std::string> Lines;
    /// Set by the line "# may be hurt", for a level whose dangers no fixed route can dodge.
    bool MayBeHurt = false;
};

/// Ends an attempt early, and well. It is no std::exception, so nothing on the way takes it for a failure.
struct Settled {};

/// Runs an attempt in a copy of this process, which leaves the game here where it is. False when the attempt threw or
/// logged an error; the reason is printed after the label, unless that is empty.
bool TryApart(const std::string& label, const std::function<void()>& attempt);

} // namespace Sylva::Drive
