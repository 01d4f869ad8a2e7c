#pragma once

#include <string>

/// The folders that the program uses, each without a closing slash.
namespace Engine::Paths {

/// Where saves live: $SYLVA_DATA_DIR, else "sylva" under the XDG data folder. It may not exist yet.
const std::string& PersistentData();
void SetPersistentData(std::string folder);

/// The baked assets: "assets" beside the program, or share/sylva of the prefix it is installed in.
const std::string& ApplicationData();
/// Baked files that are opened by their path rather than as resources.
std::string StreamingAssets();

} // namespace Engine::Paths
