#include "engine/platform/Paths.h"

#include "engine/base/Lasting.h"

#include <cstdlib>
#include <filesystem>

namespace Engine::Paths {
namespace {

std::string Variable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

std::string FindPersistentData() {
    if (std::string chosen = Variable("SYLVA_DATA_DIR"); !chosen.empty()) return chosen;
    const std::string shared = Variable("XDG_DATA_HOME");
    return (shared.starts_with('/') ? shared : Variable("HOME") + "/.local/share") + "/sylva";
}

// Beside the program, or where it is installed. The system names the file that it started, so a program that the
// dynamic loader started, as the loader's argument, looks beside the loader and finds no assets.
std::string FindApplicationData() {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const std::filesystem::path installed = folder.parent_path() / "share/sylva";
    const bool isInstalled = !is_directory(folder / "assets", ignored) && is_directory(installed, ignored);
    return isInstalled ? installed : folder / "assets";
}

struct Folders {
    std::string persistentData = FindPersistentData();
    std::string applicationData = FindApplicationData();
};

} // namespace

const std::string& PersistentData() {
    return Lasting<Folders>().persistentData;
}

void SetPersistentData(std::string folder) {
    Lasting<Folders>().persistentData = std::move(folder);
}

const std::string& ApplicationData() {
    return Lasting<Folders>().applicationData;
}

std::string StreamingAssets() {
    return ApplicationData() + "/StreamingAssets";
}

} // namespace Engine::Paths
