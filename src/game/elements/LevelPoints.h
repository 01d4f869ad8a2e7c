#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "game/Sylva.h"
#include "game/level/IMapObject.h"

namespace Sylva {

/// Where the level begins.
class StartPoint final : public Component, public IMapObject {
public:
    static constexpr std::string_view TypeName = "StartPoint";

    void MapLoadObject(MapController& mapc) override;
};

/// Where the heroine first appears instead of at the start, for trying out a later stretch.
class CustomSpawnPoint final : public Component, public IMapObject {
public:
    static constexpr std::string_view TypeName = "CustomSpawnPoint";

    void MapLoadObject(MapController& mapc) override;
};

/// A place to come back to after a death further on.
class Checkpoint final : public Component, public IMapObject, public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "Checkpoint";
    static void Describe(Fields<Checkpoint>& fields);

    void MapLoadObject(MapController& mapc) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    /// From the checkpoint to where she respawns.
    Vector2 SpawnOffSet{0, 0};
};

/// Marks an object that has a marker on the progress bar, and that a teleport may land on.
class Interactable final : public Component {
public:
    static constexpr std::string_view TypeName = "Interactable";
    static void Describe(Fields<Interactable>& fields);

    Asset<Sprite> Image;
};

/// Marks the effect of an open gate.
class GateOnEffect final : public Component {
public:
    static constexpr std::string_view TypeName = "GateOnEffect";
};

/// Stops the game and asks for a jump, each time that she passes.
class TapToJumpAlert final : public Component, public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "TapToJumpAlert";

    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace Sylva
