#pragma once

#include "game/level/MapData.h"

/// Reads the level files.
namespace Sylva::MapDatabase {

/// The resource that holds a level.
std::string FileOf(int mapIndex);
/// Reads the file afresh. Throws DataError when it is missing or malformed.
MapData GetMap(int mapIndex);
/// The entry's template, or null.
SceneObject* GetSceneObject(const MapObject& entry);

// For a level editor, whose working folder is the project's.

/// Writes the level as indented JSON among the sources. False when that failed.
bool SaveMap(int mapIndex, MapData& map);
/// Writes the level as compact JSON among the resources.
bool SaveMapBuild(int mapIndex, MapData& map);
/// Every source level that can be read, in the order of their numbers.
const std::vector<MapData>& GetAllMaps();

/// Orders file names by the number between the first "_" and ".json", so level 2 comes before level 10.
struct CustomComparer {
    static int Compare(std::string_view x, std::string_view y);
};

} // namespace Sylva::MapDatabase
