/*
 * Opens addresses through the provided IAddressOpener; the system one passes them to SDL_OpenURL,
 * and a failure there is logged as a warning, not reported to the caller.
 */
#include "engine/platform/AddressOpener.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Services.h"

#include <SDL.h>

namespace Engine {

void SystemAddressOpener::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning(Format("Cannot open {0}: {1}", address, SDL_GetError()));
}

void OpenAddress(const std::string& address) {
    if (!address.empty()) Services::Get<IAddressOpener>().Open(address);
}

} // namespace Engine
