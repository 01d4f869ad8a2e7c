/*
 * Lists the types of assemblies and searches them by a selector or by an interface. Both searches
 * go through TryToGetTypes, which keeps the lists for later calls.
 */
#include "framework/utilities/codegenerator/AssemblyTypeResolver.h"

#include "engine/base/Lasting.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/codegenerator/TypeExtension.h"

#include <map>

namespace Zeph::AssemblyTypeResolver {

const TypeList& TryToGetTypes(const Assembly& assembly) {
    struct Cache {
        std::map<std::string, TypeList> CachedTypes;
    };
    auto& cachedTypes = Engine::Lasting<Cache>().CachedTypes;
    // The entry exists before GetTypes runs, so after a failure an empty list stays and later
    // calls neither ask nor log again. Assemblies with the same FullName share one entry.
    const auto [entry, isNew] = cachedTypes.try_emplace(assembly.FullName);
    try {
        if (isNew) entry->second = assembly.GetTypes();
    } catch (const std::exception&) {
        ZephLogger::LogError("Cannot load assembly types from: " + assembly.FullName);
    }
    return entry->second;
}

const TypeInfo* ResolveClassByType(const std::function<bool(const TypeInfo&)>& typeSelector,
                                   std::span<const Assembly> assemblies) {
    for (const Assembly& assembly : assemblies) {
        for (const TypeInfo* type : TryToGetTypes(assembly)) {
            if (typeSelector(*type)) return type;
        }
    }
    return nullptr;
}

TypeList ResolveClassesByInterfaceType(const TypeInfo& interfaceType, std::span<const Assembly> assemblies) {
    using namespace TypeExtension;
    TypeList classes;
    for (const Assembly& assembly : assemblies) {
        // Results follow the order of the assemblies, and a type listed by two of them appears
        // twice.
        std::ranges::copy_if(TryToGetTypes(assembly), std::back_inserter(classes), [&](const TypeInfo* type) {
            return !IsGeneric(*type) && !IsInterface(*type) && IsAssignableTo(*type, interfaceType);
        });
    }
    return classes;
}

} // namespace Zeph::AssemblyTypeResolver
