#include "BakeLevels.h"

#include "BakeData.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Templates.h"
#include "framework/utilities/files/FileHelper.h"
#include "game/level/MapData.h"
#include "levels/LevelCompiler.h"

#include <filesystem>
#include <set>
#include <vector>

namespace Sylva {
namespace {

namespace fs = std::filesystem;

/// Gives the path of its map.
fs::path BakeLevel(const fs::path& source) {
    // One spelling for each number, or a stray copy such as "07-old" would silently take a level's place.
    const int number = std::atoi(source.stem().c_str());
    if (number <= 0 || source.stem() != Format(number < 10 ? "0{0}" : "{0}", number)) {
        throw Levels::LevelError(Format("{0}: a level is named after its number, as in 07.level", source.string()));
    }
    const std::string json =
        Levels::CompileLevel(FileHelper::ReadAllText(source), source.string(), number, Levels::Purpose::Game);

    for (const MapObject& object : FromJson<MapData>(json).Objects) {
        if (!Templates::Find(object.Path)) {
            throw Levels::LevelError(Format("{0}: there is no template {1}", source.string(), object.Path));
        }
    }
    return WriteResource(Format("Maps/MapData_{0}.json", number), AsBytes(json));
}

} // namespace

void BakeLevels(const std::string& folder) {
    const fs::path maps = fs::path(Paths::ApplicationData()) / "Maps";
    fs::create_directories(maps);
    std::set<fs::path> baked;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".level") Guarded([&] { baked.insert(BakeLevel(entry.path())); });
    }

    // What is left over belongs to a level that is gone or has just been refused.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(maps)) {
        if (!baked.contains(entry.path())) stale.push_back(entry.path());
    }
    for (const fs::path& file : stale) {
        fs::remove_all(file);
    }
}

} // namespace Sylva
