/*
 * Reads a whole file as text; a missing file and a failed read both give an empty string, and only
 * the failure is logged.
 */
#include "framework/storage/ISerializer.h"

#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/files/FileHelper.h"

namespace Zeph {

std::string ISerializer::LoadFile(const std::string& fileName) {
    try {
        if (FileHelper::Exists(fileName)) return std::string(AsText(FileHelper::ReadAllBytes(fileName)));
    } catch (const std::exception&) {
        ZephLogger::Log("ERROR van a mentésben, új Class létrehozvan.");
    }
    return {};
}

} // namespace Zeph
