/*
 * Hands web addresses to SDL and logs a warning when one cannot be opened.
 */
#include "app/desktop/sdl/DesktopApplication.h"

#include <SDL.h>

#include <string>

#include "platform/engine/Log.h"

namespace tessera {

void DesktopApplication::OpenURL(std::string_view url) {
    // SDL needs a terminating null, which a string_view does not promise.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("The address " + address + " could not be opened: " + SDL_GetError());
}

}  // namespace tessera
