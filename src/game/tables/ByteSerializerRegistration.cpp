/*
 * Tells ByteSerializer about the record types it handles, the sibling namespaces' lists first and
 * the game's own last.
 */
#include "game/tables/ByteSerializerRegistration.h"

#include "framework/content/assetbundle/ZephBundleManifest.h"
#include "framework/content/languagemanager/LanguageManager.h"
#include "game/save/SylvaData.h"
#include "game/tables/ImageContainer.h"
#include "game/tables/LayerDatabase.h"
#include "game/tables/MapSettingsDatabase.h"

namespace Sylva::ByteSerializerRegistration {

void _RegisterAsSerializer() {
    // Element types such as LayerData, MapSettings and ShopItem are listed beside the databases
    // that hold them in vectors.
    ByteSerializer::Register<SylvaData, ImageContainer, LayerData, LayerDatabase, MapSettings, MapSettingsDatabase,
                             Shop, ShopItem>();
}

void RegisterAll() {
    ByteSerializerRegistration20::_RegisterAsSerializer();
    ByteSerializerRegistration2::_RegisterAsSerializer();
    ByteSerializerRegistration3::_RegisterAsSerializer();
    _RegisterAsSerializer();
}

} // namespace Sylva::ByteSerializerRegistration
