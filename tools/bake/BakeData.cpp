/*
 * Turns JSON sources and pictures into the files that the game loads. BakeData registers the
 * serializers, then packs the pictures, merges the texts and converts the tables one by one. A
 * table passes through WithSource, which reads it and logs what goes wrong, then an optional
 * check, and then WriteDataFile, which stores the bytes and sets the instance. Output goes through
 * WriteResource, which leaves an unchanged file alone.
 */
#include "BakeData.h"

#include "engine/assets/AssetBundle.h"
#include "engine/base/JsonValue.h"
#include "engine/platform/Paths.h"
#include "framework/content/assetbundle/FastTexture2DManager.h"
#include "framework/content/assetbundle/ZephBundle.h"
#include "framework/content/languagemanager/LanguageManager.h"
#include "framework/utilities/files/BuildTargetHelper.h"
#include "framework/utilities/files/FileHelper.h"
#include "game/tables/ByteSerializerRegistration.h"
#include "game/tables/ImageContainer.h"
#include "game/tables/LayerDatabase.h"
#include "game/tables/MapSettingsDatabase.h"

#include <algorithm>
#include <filesystem>

namespace Sylva {
namespace {

namespace fs = std::filesystem;

/// bake.py puts each picture that a data file refers to here, as "ATLAS/NAME.png".
const std::string StreamingFolder = "StreamingAssets/";
const std::string PictureFolder = "Pictures/";

// The try block covers the use as well as the reading, so an error in parsing, checking or writing
// is logged with the name of its source, and the caller goes on to the next one.
void WithSource(const fs::path& file, const std::function<void(const std::string& text)>& use) {
    try {
        use(FileHelper::ReadAllText(file));
    } catch (const std::exception& error) {
        Log::Error(Format("{0}: {1}", file.string(), error.what()));
    }
}

/// Also makes it the instance, so that the checks see this data and never a player's override.
template <class T>
void WriteDataFile(const T& data) {
    WriteResource(Format("Generated/{0}{1}.bytes", T::TypeName, T::LOADER_IDENTIFIER),
                  ByteSerializer::SerializeReturn(data));
    // Comes after the write, which throws on failure, so the instance changes only once its file
    // is in place.
    T::Set(std::make_shared<T>(data));
}

template <class T>
void BakeTable(const fs::path& sourceFolder, void (*check)(const T&) = nullptr) {
    // A check refuses a table by throwing. That happens before WriteDataFile, so neither the baked
    // file nor the instance is touched by refused data.
    WithSource(sourceFolder / Format("{0}.json", T::TypeName), [check](const std::string& text) {
        const T data = FromJson<T>(text, {.Strict = true});
        if (check) check(data);
        WriteDataFile(data);
    });
}

void BakeTexts(const fs::path& folder) {
    LanguageManager table;
    std::set<std::string> keys;
    // A directory is listed in no particular order; the set sorts the paths, so the same sources
    // give the same order of entries.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        WithSource(file, [&](const std::string& text) {
            const JsonValue texts = JsonValue::Parse(text);
            for (const auto& [key, value] : texts.Members()) {
                // The keys are shared by all files of the folder. A duplicate ends the reading of
                // its own file, while entries already added stay and the next file is still read.
                if (!keys.insert(key).second) throw DataError(Format("the key \"{0}\" already has a text", key));
                const LanguangeEntryText forAll{.Text = value.Text(),
                                                .Targets = {{ToText(BuildTargetHelper::GlobalTarget)}}};
                table.Entries.push_back(
                    {.LanguageID = SystemLanguage::English, .ID = key, .PlatformDependentTexts = {forAll}});
            }
        });
    }
    WriteDataFile(table);
}

void BakeBundle() {
    AssetBundle::Files files;
    ZephBundleManifestStore store;
    for (const std::string& file : Resources::List(StreamingFolder + "Pictures")) {
        const std::string path = file.substr(StreamingFolder.size());
        const std::string& picture = files[path] = Resources::ReadText(file).value();
        // For "StreamingAssets/Pictures/ATLAS/NAME.png" the path is "Pictures/ATLAS/NAME.png" and
        // the GUID "ATLAS/NAME". The path is also the key in the packed files, so bundle and
        // manifest must use the same spelling.
        store.Manifest.Entries.push_back(std::make_shared<ZephBundleManifestEntry>(ZephBundleManifestEntry{
            .GUID = fs::path(path.substr(PictureFolder.size())).replace_extension(),
            .FileID = ZephBundleObject::DefaultFileID,
            .LoadType = ZephBundleLoadType::StreamingAssets,
            .Path = path,
            .Sprite = ZephBundleManifestSpriteEntry(FastTexture2DManager::CreateFastTexture2DSync(AsBytes(picture))),
        }));
    }
    WriteResource(Format("{0}{1}_bundle", StreamingFolder, AssetBundles::DEFAULT_BUNDLE_NAME),
                  AsBytes(AssetBundle::Pack(files)));
    WriteResource(Format("{0}.json", store.TypeName), AsBytes(ToJson(store)));
}

void CheckShop(const Shop& shop) {
    for (const ShopItem& item : shop.Items) {
        item.Description.Check();
        item.Description2.Check();
    }
}

void CheckMapSettings(const MapSettingsDatabase& database) {
    for (const MapSettings& level : database.settings) {
        if (level.CompletionLightReward1 <= 0) throw DataError(Format("level {0} has no reward", level.MapID));
        // Compares addresses, so the loop must take references, not copies. If two levels have
        // MapID 7, the lookup gives the same one both times, and the other fails the test.
        if (database.GetMapSetting(level.MapID) != &level) {
            throw DataError(Format("level {0} is there twice", level.MapID));
        }
    }
}

} // namespace

// The path comes back whether or not anything was written. BakeLevels relies on this to tell
// current maps from stale ones, which it deletes.
fs::path WriteResource(const std::string& file, ByteView content) {
    const fs::path path = fs::path(Paths::ApplicationData()) / file;
    if (FileHelper::Exists(path) && std::ranges::equal(FileHelper::ReadAllBytes(path), content)) return path;
    fs::create_directories(path.parent_path());
    if (!FileHelper::TryWriteAllBytes(path, content)) throw std::runtime_error(path.string() + " cannot be written");
    return path;
}

void BakeData(const std::string& sourceFolder) {
    ByteSerializerRegistration::RegisterAll();
    Guarded(BakeBundle);
    // Runs ahead of the tables, so the baked texts are already the LanguageManager instance when
    // CheckShop runs.
    Guarded([&] { BakeTexts(sourceFolder + "/texts"); });
    BakeTable<ImageContainer>(sourceFolder);
    BakeTable<LayerDatabase>(sourceFolder);
    BakeTable<MapSettingsDatabase>(sourceFolder, CheckMapSettings);
    BakeTable<Shop>(sourceFolder, CheckShop);
    // The shop screen reads the same items as an asset, with the fields that the byte form leaves out.
    WithSource(sourceFolder + "/Shop.json",
               [](const std::string& text) { WriteResource("ShopDatabase.json", AsBytes(text)); });
}

} // namespace Sylva
