#pragma once

#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// The base of every component that a level file can give settings to.
class SerializeableComponent : public BaseBehaviour {
public:
    /// The text that `DeserializeJson` reads; empty for a component without settings.
    virtual std::string SerializeJson() const { return {}; }
    /// Called once all objects of the level exist.
    virtual void DeserializeJson(std::string_view /*fields*/) {}
};

namespace SerializableComponentResolver {

/// Null unless the name is that of a component which level files may configure.
const ComponentType* Resolve(std::string_view typeName);

} // namespace SerializableComponentResolver
} // namespace Sylva
