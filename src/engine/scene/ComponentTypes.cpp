/*
 * Keeps one registry from names to component types, in which ObjectReader looks up the keys of a
 * "components" block.
 */
#include "engine/scene/ComponentTypes.h"

#include "engine/base/Format.h"

namespace Engine::ComponentTypes {
namespace {

struct Registry {
    // The keys are views, so the text of a name must outlive the registry.
    std::map<std::string_view, const ComponentType*> ByName;
};

auto& ByName() {
    return Lasting<Registry>().ByName;
}

} // namespace

void Register(const ComponentType& type, std::string_view name) {
    // try_emplace leaves an existing entry as it is and returns it, so the comparison fails only
    // for a different type.
    if (ByName().try_emplace(name, &type).first->second != &type) {
        throw std::logic_error(Format("Two components are named \"{0}\".", name));
    }
}

const ComponentType* Find(std::string_view name) {
    const auto found = ByName().find(name);
    return found == ByName().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> All() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : ByName()) {
        types.push_back(type);
    }
    return types;
}

} // namespace Engine::ComponentTypes
