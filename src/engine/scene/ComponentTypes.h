#pragma once

#include "engine/scene/Component.h"

/// The components that templates and scenes may name.
namespace Engine::ComponentTypes {

/// Registering a type again does nothing; two types of one name are an error.
void Register(const ComponentType& type, std::string_view name);

template <class... T>
void Register() {
    (Register(ComponentTypeOf<T>, T::TypeName), ...);
}

/// Null for an unknown name.
const ComponentType* Find(std::string_view name);
/// In the order of their names.
std::vector<const ComponentType*> All();

} // namespace Engine::ComponentTypes
