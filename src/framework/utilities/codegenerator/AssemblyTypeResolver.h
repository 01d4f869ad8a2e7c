#pragma once

#include "engine/base/TypeInfo.h"
#include "framework/Zeph.h"

namespace Zeph {

using TypeList = std::vector<const TypeInfo*>;

/// A unit of code, known by its name, that can list its types.
struct Assembly {
    std::string FullName;
    std::function<TypeList()> GetTypes;
};

/// Searches through the types of assemblies, in their order.
namespace AssemblyTypeResolver {

/// Asks each assembly once. One that cannot list its types is logged and taken to have none.
const TypeList& TryToGetTypes(const Assembly& assembly);

/// The first type that the selector accepts, or null.
const TypeInfo* ResolveClassByType(const std::function<bool(const TypeInfo&)>& typeSelector,
                                   std::span<const Assembly> assemblies);

/// The types that implement the interface and are themselves neither generic nor interfaces.
TypeList ResolveClassesByInterfaceType(const TypeInfo& interfaceType, std::span<const Assembly> assemblies);

} // namespace AssemblyTypeResolver
} // namespace Zeph
