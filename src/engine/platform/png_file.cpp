#include "engine/platform/png_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height,
              std::string& error) {
    // SDL only reads the pixels here, whatever the cast says.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) error = IMG_GetError();
    return ok;
}

}  // namespace engine
