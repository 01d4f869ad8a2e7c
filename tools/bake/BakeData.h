#pragma once

#include "framework/storage/ByteView.h"

#include <filesystem>
#include <string>

namespace Sylva {

/// Writes the game's data files from the sources in that folder, and the bundle of the pictures they refer to.
void BakeData(const std::string& sourceFolder);

/// Puts a file among the baked assets, and gives its path. It replaces the last bake's copy whole, and only when it
/// differs, so that a game running from the same folder meanwhile finds every file complete.
std::filesystem::path WriteResource(const std::string& file, Zeph::ByteView content);

} // namespace Sylva
