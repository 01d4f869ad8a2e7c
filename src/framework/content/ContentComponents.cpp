#include "framework/content/ContentComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/content/assetbundle/FastTexture2DLoader.h"
#include "framework/content/assetbundle/ZephBundleComponentObject.h"
#include "framework/content/languagemanager/LanguageText.h"

namespace Zeph {

void RegisterContentComponents() {
    ComponentTypes::Register<LanguageText, LanguageWorldText, LanguageRichWorldText, LanguageRichUIText>();
    ComponentTypes::Register<FastTexture2DLoader, ZephBundleComponentObject>();
}

} // namespace Zeph
