#pragma once

#include "engine/assets/Catalog.h"
#include "framework/Zeph.h"

/// Answers the engine's requests for sprite atlases from the catalog.
namespace Zeph::CatalogAtlasLoader {

/// Called once, before the first scene loads.
void Init();

void OnSpriteAtlasRequested(const std::string& tag, const Catalog::AtlasAnswer& onAtlasLoaded);

} // namespace Zeph::CatalogAtlasLoader
