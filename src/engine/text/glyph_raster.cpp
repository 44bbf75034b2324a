/*
 * Turns a run of text into a grid of alpha values on the CPU. RasterizeRun gets its face from
 * FaceLocked, which opens it on first request and remembers the outcome, has SDL_ttf draw the run
 * into a surface, and hands a converted copy to Crop, which keeps just the inked rectangle. One
 * mutex guards the whole run, because the pixel size is state set on the shared face.
 */
#include "engine/text/glyph_raster.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/text/text_draw.h"
#include "engine/text/utf8.h"

namespace engine::text {

namespace {
// Faces opened for the life of the program, each used by one run at a time.
struct Faces {
    std::mutex mutex;
    std::map<std::pair<int, bool>, TTF_Font*> open;  // nullptr: tried and failed
};

// Never destroyed: the warm-up threads may still paint while statics go at exit, and SDL_ttf
// may be gone by then.
Faces& TheFaces() {
    static Faces* faces = new Faces;
    return *faces;
}

// Call with the mutex held.
TTF_Font* FaceLocked(Text::Font font, bool bold) {
    Faces& f = TheFaces();
    const auto key = std::make_pair(static_cast<int>(font), bold);
    if (auto it = f.open.find(key); it != f.open.end()) return it->second;
    // The entry goes in as nullptr before anything is tried, so each early return below leaves a
    // remembered failure and the error is logged once per font and weight.
    TTF_Font*& slot = f.open[key];
    FontFace face = FontFile(font, bold);
    if (face.path.empty()) {
        Log::Error("text: no face for drawn characters; brush marks stand in");
        return slot;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("text: SDL_ttf would not start (") + TTF_GetError() +
                   "); brush marks stand in for drawn characters");
        return slot;
    }
    // The size here is only a start; RasterizeRun sets the wanted one before drawing.
    slot = TTF_OpenFontIndex(face.path.c_str(), 64, face.index);
    if (!slot)
        Log::Error("text: cannot open the font " + face.path + " (" + TTF_GetError() +
                   "); brush marks stand in for drawn characters");
    return slot;
}

Coverage Crop(SDL_Surface* conv) {
    Coverage m;
    if (SDL_LockSurface(conv) != 0) return m;
    // The bounds start inverted, so a surface without ink leaves maxx at -1 and the result stays
    // empty.
    int minx = conv->w, miny = conv->h, maxx = -1, maxy = -1;
    auto alpha = [&](int x, int y) {
        // Rows are stepped by pitch, which may be larger than four bytes times the width.
        auto* row = static_cast<const uint8_t*>(conv->pixels) + size_t(y) * conv->pitch;
        uint32_t v;
        std::memcpy(&v, row + size_t(x) * 4, 4);
        return float(v >> 24) / 255.f;
    };
    for (int y = 0; y < conv->h; ++y)
        for (int x = 0; x < conv->w; ++x)
            if (alpha(x, y) > 0) {
                minx = std::min(minx, x);
                maxx = std::max(maxx, x);
                miny = std::min(miny, y);
                maxy = std::max(maxy, y);
            }
    if (maxx >= 0) {
        // Both bounds are inclusive: ink in columns 3 to 7 gives a width of 5, and output column 0
        // reads source column 3.
        m.width = maxx - minx + 1;
        m.height = maxy - miny + 1;
        m.alpha.resize(size_t(m.width) * size_t(m.height));
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x)
                m.alpha[size_t(y) * size_t(m.width) + size_t(x)] = alpha(x + minx, y + miny);
    }
    SDL_UnlockSurface(conv);
    return m;
}
}  // namespace

bool RasterFaceAvailable(Text::Font font, bool bold) {
    std::lock_guard<std::mutex> lock(TheFaces().mutex);
    return FaceLocked(font, bold) != nullptr;
}

Coverage RasterizeRun(Text::Font font, bool bold, std::string_view utf8, int px) {
    std::lock_guard<std::mutex> lock(TheFaces().mutex);
    TTF_Font* face = FaceLocked(font, bold);
    if (!face || utf8.empty()) return {};
    // Only the first character is checked against the face; later ones are drawn however SDL_ttf
    // handles them.
    const Utf8Char first = DecodeUtf8At(utf8, 0);
    if (!first.valid || !TTF_GlyphIsProvided32(face, first.value)) return {};
    if (TTF_SetFontSize(face, px) != 0) return {};
    const std::string text(utf8);
    SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    // Crop expects four-byte pixels with alpha in the top byte.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!conv) return {};
    Coverage m = Crop(conv);
    SDL_FreeSurface(conv);
    return m;
}

}  // namespace engine::text
