#pragma once

#include "drive/Driver.h"

#include <stdexcept>

/// The play scripts of docs/drive.md.
namespace Sylva::Drive {

/// A line failed, made no sense, or saw an error logged. The message reads "FILE:LINE: the line: what went wrong".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the lines one after another. `fileName` names the script in errors, and its includes are relative to it.
void RunScript(Driver& driver, std::string_view text, const std::string& fileName = "script");

/// The whole word as a finite number; throws std::invalid_argument when it is none.
double ParseNumber(std::string_view word);

} // namespace Sylva::Drive
