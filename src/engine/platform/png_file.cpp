#ifndef __EMSCRIPTEN__  // the browser build writes no screenshots: web_png_file.cpp
#include "engine/platform/png_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/regular_file.h"

namespace engine {

namespace {
// The PNG is encoded into memory first, so the file is opened by our own rules (a regular file
// only) and every write's failure is seen: SDL_image's own file writes are not checked.
Sint64 MemSize(SDL_RWops*) {
    return -1;
}
Sint64 MemSeek(SDL_RWops*, Sint64, int) {
    return -1;
}
size_t MemRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t MemWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const unsigned char*>(data);
    out->insert(out->end(), p, p + size * count);
    return count;
}
int MemClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height,
              std::string& error) {
    // SDL only reads the pixels here, whatever the cast says.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    std::vector<unsigned char> png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(s);
        error = SDL_GetError();
        return false;
    }
    rw->size = MemSize;
    rw->seek = MemSeek;
    rw->read = MemRead;
    rw->write = MemWrite;
    rw->close = MemClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    const bool encoded = IMG_SavePNG_RW(s, rw, 1) == 0;
    SDL_FreeSurface(s);
    if (!encoded) {
        error = IMG_GetError();
        return false;
    }
    FileOpen f = OpenRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (f.fd < 0) {
        error = f.error;
        return false;
    }
    bool ok = WriteAllToFd(f.fd, reinterpret_cast<const char*>(png.data()), png.size());
    if (!ok) error = std::strerror(errno);
    if (::close(f.fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    return ok;
}

}  // namespace engine

#endif
