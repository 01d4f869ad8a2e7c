/*
 * Swaps the process for a fresh run of the given program, filtered to the current test, once the
 * GTEST_ variables are gone and stdout is joined to stderr.
 */
#include "support/ThisTestAlone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include <unistd.h>

namespace Engine {

void RunThisTestAlone(std::vector<std::string> command) {
    std::vector<std::string> options;
    for (char** each = environ; *each; ++each) {
        if (std::string_view(*each).starts_with("GTEST_")) options.emplace_back(*each, std::strchr(*each, '='));
    }
    // Names are collected first because unsetenv shifts the environ array that the loop above
    // walks.
    for (const std::string& option : options) {
        unsetenv(option.c_str());
    }
    dup2(STDERR_FILENO, STDOUT_FILENO);

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    command.push_back(std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name());
    std::vector<char*> arguments;
    for (std::string& each : command) {
        arguments.push_back(each.data());
    }
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    // Reached only when execv fails; _Exit skips the exit handlers of the test process.
    std::_Exit(EXIT_FAILURE);
}

} // namespace Engine
