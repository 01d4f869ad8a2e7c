#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Lasting.h"

#include <memory>

/// The outside services, each known by its interface. Whoever starts the program provides them.
namespace Engine::Services {

template <class Interface>
struct Slot {
    std::shared_ptr<Interface> Service;
};

/// Takes the place of any earlier one.
template <class Interface>
void Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
    Lasting<Slot<Interface>>().Service = std::move(service);
}

/// Throws NullReferenceError when none has been provided.
template <class Interface>
Interface& Get() {
    Interface* service = Lasting<Slot<Interface>>().Service.get();
    if (!service) throw NullReferenceError("A platform service was used that has not been provided.");
    return *service;
}

} // namespace Engine::Services
