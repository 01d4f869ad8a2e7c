/*
 * Derives working folders from the engine's Paths. The documents path is built anew on each call,
 * while the project and library paths are computed once, each from the one before, and then kept.
 */
#include "framework/utilities/files/PathHelper.h"

#include "engine/platform/Paths.h"
#include "framework/Zeph.h"
#include "framework/utilities/files/DirectoryHelper.h"

#include <filesystem>

namespace Zeph::PathHelper {

std::string Documents() {
    const std::string folder = DocumentsPath();
    std::error_code ignored;
    // The closing slash makes parent_path yield the Documents folder itself, not the one above it.
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ignored);
    return folder;
}

std::string DocumentsPath() {
    return Paths::PersistentData() + "/Documents/";
}

std::string StreamingAssetsFolder() {
    return Paths::StreamingAssets();
}

std::string AssetFolder() {
    return Paths::ApplicationData();
}

const std::string& ProjectDir() {
    static const std::string projectDir = std::filesystem::path(AssetFolder()).parent_path().generic_string() + "/";
    return projectDir;
}

const std::string& LibraryDir() {
    static const std::string libraryDir = ProjectDir() + "Library";
    return libraryDir;
}

const std::string& LibraryZephDir() {
    // If creation throws, the static stays unset and the next call tries again.
    static const std::string libraryZephDir = [] {
        const std::string folder = LibraryDir() + "/Zeph";
        DirectoryHelper::CreateIfNotExists(folder);
        return folder;
    }();
    return libraryZephDir;
}

} // namespace Zeph::PathHelper
