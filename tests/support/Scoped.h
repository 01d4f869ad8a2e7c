#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Gives an environment variable a value, or none, for as long as it lives, and then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value) : ScopedVariable(std::move(name)) {
        Set(value);
    }
    /// Keeps the value it has now, to put back whatever happens to it meanwhile.
    explicit ScopedVariable(std::string name) : name(std::move(name)) {
        if (const char* const old = std::getenv(this->name.c_str())) was = old;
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

/// Writes a file for as long as it lives, and then removes it.
class ScopedFile {
public:
    ScopedFile(std::filesystem::path path, std::string_view contents) : path(std::move(path)) {
        std::ofstream(this->path, std::ios::binary) << contents;
    }
    ~ScopedFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// Makes a folder, with those above it, for as long as it lives, and then removes what it made with all it holds. One
/// that was already there stays.
class ScopedFolder {
public:
    explicit ScopedFolder(const std::filesystem::path& folder) {
        for (std::filesystem::path above = folder; !above.empty() && !std::filesystem::exists(above);
             above = above.parent_path()) {
            made = above;
        }
        std::filesystem::create_directories(folder);
    }
    ~ScopedFolder() {
        std::error_code ignored;
        if (!made.empty()) std::filesystem::remove_all(made, ignored);
    }

    ScopedFolder(const ScopedFolder&) = delete;
    ScopedFolder& operator=(const ScopedFolder&) = delete;

private:
    /// The highest folder that was not there.
    std::filesystem::path made;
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
