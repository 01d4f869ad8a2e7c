#pragma once

#include <string>

/// The folders that storage, loaders and tools work in.
namespace Zeph::PathHelper {

/// Where saves live, with a closing slash. The folder is made on each call if it is missing; should that fail, the
/// path is still returned, and it is the read or the write that reports the trouble.
std::string Documents();

/// The same path, whether the folder is there or not.
std::string DocumentsPath();

/// The read-only files shipped with the program.
std::string StreamingAssetsFolder();

/// The program's own data folder.
std::string AssetFolder();

/// The folder above AssetFolder, with a closing slash.
const std::string& ProjectDir();

/// Where tools keep what they can make again.
const std::string& LibraryDir();

/// The framework's corner of LibraryDir, created on the first call.
const std::string& LibraryZephDir();

} // namespace Zeph::PathHelper
