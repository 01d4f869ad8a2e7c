/*
 * Works out the paths of a type's data file once, in the constructor, and hands the file's content
 * to a callback. The loaders try ReadOverride first and turn to ReadResource only when it returns
 * false. Both run the callback through NamingErrors, so a failure in it comes out with the name of
 * the file.
 */
#include "framework/storage/loader/DataFile.h"

#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"
#include "framework/Zeph.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/files/PathHelper.h"

namespace Zeph {
namespace {

void NamingErrors(const std::string& fileName, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        throw DataError("The data file " + fileName + " is damaged: " + error.what());
    }
}

} // namespace

// The type "Units" with the identifier "_bs" gives "Units_bs", "Units_bs.bytes" and
// "Generated/Units_bs". Later names are built from earlier members, so the order of declaration in
// the struct matters.
DataFile::DataFile(std::string_view typeName, std::string_view identifier)
    : SERIALIZED_FILE(std::string(typeName).append(identifier)),
      SERIALIZED_FILENAME_WITHEXTENSION(SERIALIZED_FILE + ".bytes"),
      SERIALIZED_RESOURCES_FILENAME("Generated/" + SERIALIZED_FILE),
      SERIALIZED_PERSISTENT_FILENAME(PathHelper::DocumentsPath() + SERIALIZED_FILENAME_WITHEXTENSION),
      SERIALIZED_ASSET_FILENAME("Assets/Resources/Generated/" + SERIALIZED_FILENAME_WITHEXTENSION),
      SERIALIZED_PROJECT_FILENAME(PathHelper::AssetFolder() + "/Resources/Generated/" +
                                  SERIALIZED_FILENAME_WITHEXTENSION) {}

const std::string& DataFile::OverrideToWrite() const {
    // The override lies in the documents folder, which asking for it makes.
    PathHelper::Documents();
    return SERIALIZED_PERSISTENT_FILENAME;
}

bool DataFile::ReadOverride(const Reader& read) const {
    const std::string& path = SERIALIZED_PERSISTENT_FILENAME;
    if (!FileHelper::Exists(path)) return false;
    // Reading the bytes happens inside the lambda too, so an error there is also reported as a
    // DataError.
    NamingErrors(path, [&] { read(FileHelper::ReadAllBytes(path)); });
    return true;
}

bool DataFile::ReadResource(const Reader& read) const {
    const auto content = Resources::ReadBytes(SERIALIZED_RESOURCES_FILENAME + ".bytes");
    if (!content) return false;
    NamingErrors(SERIALIZED_RESOURCES_FILENAME, [&] { read(*content); });
    return true;
}

} // namespace Zeph
