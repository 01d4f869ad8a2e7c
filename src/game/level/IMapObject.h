#pragma once

namespace Sylva {

class MapController;

/// A component on the root of a level object that registers itself with the level.
class IMapObject {
public:
    virtual ~IMapObject() = default;

    /// The object has just been placed; its settings, and the objects after it, are still to come.
    virtual void MapLoadObject(MapController& mapc) = 0;
};

} // namespace Sylva
