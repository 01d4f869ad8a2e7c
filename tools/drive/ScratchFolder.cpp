/*
 * Makes a folder of its own under the system's temporary directory and deletes it with its
 * contents.
 */
#include "drive/ScratchFolder.h"

#include <filesystem>

namespace Sylva::Drive {

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "sylva-drive-XXXXXX") {
    // The call replaces the X's in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("There is no place for a temporary folder.");
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Sylva::Drive
