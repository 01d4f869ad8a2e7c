/*
 * Gives each object a slot and a generation, so that an id can be tested against a shared table
 * without touching the object, which may be gone.
 */
#include "engine/base/Ref.h"

#include "engine/base/Lasting.h"

#include <vector>

namespace Engine {
namespace {

struct Slots {
    /// Generations start at 1, so that the default id is never alive.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> unused{0};
};

} // namespace

bool ObjectId::IsAlive() const {
    return Enduring<Slots>().generations[Index] == Generation;
}

Referable::Referable() {
    Slots& slots = Enduring<Slots>();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    identity = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

void Referable::Expire() {
    // An object may expire early and again in its destructor. Freeing the slot twice would let two
    // objects share it.
    if (!identity.IsAlive()) return;
    Slots& slots = Enduring<Slots>();
    ++slots.generations[identity.Index];
    slots.unused.push_back(identity.Index);
}

} // namespace Engine
