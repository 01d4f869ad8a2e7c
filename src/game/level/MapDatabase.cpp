/*
 * Finds, reads and writes level files in two places. The game reads single levels through the
 * resources, while the editor functions keep indented sources in one folder and write compact
 * copies to the other. The list of all source levels is read once and kept until `SaveMap`
 * discards it.
 */
#include "game/level/MapDatabase.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "framework/utilities/files/DirectoryHelper.h"
#include "framework/utilities/files/FileHelper.h"

#include <charconv>

namespace Sylva::MapDatabase {
namespace {

// The closing slash is needed, because `FileOf` results are appended directly.
constexpr const char* SourceFolder = "Assets/Data/";
constexpr const char* ResourceFolder = "Assets/Resources/";
constexpr const char* MapsFolder = "Maps";

// An empty optional means that the sources have not been read; an empty list means that none could
// be read.
struct AllMaps : std::optional<std::vector<MapData>> {};

// "MapData_12.json" gives 12. Names without an underscore or extension give 0, as do
// "MapData_12b.json", where parsing stops before the extension, and numbers too large for an int.
int NumberIn(std::string_view fileName) {
    const std::size_t underscore = fileName.find('_');
    const std::size_t extension = fileName.find(".json", underscore);
    if (extension == std::string_view::npos) return 0;

    int number = 0;
    const char* const end = fileName.data() + extension;
    return std::from_chars(fileName.data() + underscore + 1, end, number).ptr == end ? number : 0;
}

std::vector<MapData> ReadSources() {
    std::vector<FileInfo> files = DirectoryHelper::GetFiles(Format("{0}{1}", SourceFolder, MapsFolder), "*.json");
    // Files with equal numbers keep the order in which the folder listed them.
    std::ranges::stable_sort(
        files, [](const FileInfo& x, const FileInfo& y) { return CustomComparer::Compare(x.Name, y.Name) < 0; });

    std::vector<MapData> maps;
    for (const FileInfo& file : files) {
        try {
            // A file that fails is left out, so a level's position in the list need not match its
            // number.
            maps.push_back(FromJson<MapData>(FileHelper::ReadAllText(file.FullName)));
        } catch (const std::exception&) {
            // A level that somebody is still writing must not hide the others.
        }
    }
    return maps;
}

} // namespace

std::string FileOf(int mapIndex) {
    return Format("{0}/MapData_{1}.json", MapsFolder, mapIndex);
}

MapData GetMap(int mapIndex) {
    const std::optional<std::string> text = Resources::ReadText(FileOf(mapIndex));
    if (!text) throw DataError(Format("There is no file \"{0}\".", FileOf(mapIndex)));
    return FromJson<MapData>(*text);
}

SceneObject* GetSceneObject(const MapObject& entry) {
    return PoolManagement::ObjectPool::GetSceneObject(entry.Path);
}

bool SaveMap(int mapIndex, MapData& map) {
    map.ID = mapIndex;
    // Destroys the list that `GetAllMaps` handed out, so references to it must not be kept across
    // a save.
    Lasting<AllMaps>().reset();
    return FileHelper::TryWriteAllText(SourceFolder + FileOf(mapIndex), ToJson(map, true));
}

// Leaves the cached list alone, since that holds the sources and not the resources.
bool SaveMapBuild(int mapIndex, MapData& map) {
    DirectoryHelper::CreateIfNotExists(Format("{0}{1}", ResourceFolder, MapsFolder));
    map.ID = mapIndex;
    return FileHelper::TryWriteAllText(ResourceFolder + FileOf(mapIndex), ToJson(map));
}

const std::vector<MapData>& GetAllMaps() {
    AllMaps& cache = Lasting<AllMaps>();
    if (!cache) cache.emplace(ReadSources());
    return *cache;
}

int CustomComparer::Compare(std::string_view x, std::string_view y) {
    // Gives -1, 0 or 1 without a subtraction that could overflow; level 2 against level 10 gives 0
    // - 1 = -1.
    return (NumberIn(x) > NumberIn(y)) - (NumberIn(x) < NumberIn(y));
}

} // namespace Sylva::MapDatabase
