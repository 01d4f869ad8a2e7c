#pragma once

#include "framework/storage/ByteView.h"

#include <functional>
#include <string>

namespace Zeph {

/// Where a type's data file lies: among the built-in resources, or in the documents folder as an override. Naming
/// the files makes no folder.
struct DataFile {
    using Reader = std::function<void(ByteView content)>;

    DataFile(std::string_view typeName, std::string_view identifier);

    /// These hand the file's content to `read`, and return false when there is no such file. An error in reading
    /// comes out as a `DataError` that names the file.
    bool ReadOverride(const Reader& read) const;
    bool ReadResource(const Reader& read) const;

    /// The override's path, after making its folder if it is missing.
    const std::string& OverrideToWrite() const;

    std::string SERIALIZED_FILE;
    std::string SERIALIZED_FILENAME_WITHEXTENSION;
    std::string SERIALIZED_RESOURCES_FILENAME;
    std::string SERIALIZED_PERSISTENT_FILENAME;

    // For editing tools.
    std::string SERIALIZED_ASSET_FILENAME;
    std::string SERIALIZED_PROJECT_FILENAME;
};

} // namespace Zeph
