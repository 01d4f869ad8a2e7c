#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// Gives an environment variable a value, or none, for as long as it lives, and then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value) : name(std::move(name)) {
        if (const char* const old = std::getenv(this->name.c_str())) was = old;
        Set(value);
    }
    ~ScopedVariable() { Set(was); }

    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    void Set(const std::optional<std::string>& value) {
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::string name;
    std::optional<std::string> was;
};

/// Works in another folder for as long as it lives, and then goes back.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~ScopedWorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(was, ignored);
    }

    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

    void MoveTo(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }

private:
    std::filesystem::path was = std::filesystem::current_path();
};

} // namespace Engine
