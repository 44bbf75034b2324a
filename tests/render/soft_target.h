#pragma once
// A software renderer over its own 540 x 960 surface, and a drawer reaching its pixels either
// blended straight into the surface or through the renderer (as in a window).
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/letterbox.h"
#include "engine/render/drawer.h"
#include "engine/text/text_draw.h"
#include "render_fixture.h"

namespace render_test {

struct SoftTarget {
    static constexpr int kW = 540, kH = 960;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::Drawer> drawer;

    explicit SoftTarget(bool intoSurface = true) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            drawer = std::make_unique<engine::Drawer>(renderer, intoSurface ? surface : nullptr);
        }
    }
    ~SoftTarget() {
        drawer.reset();
        engine::text::ReleaseCache();  // the text runs belong to this renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SoftTarget(const SoftTarget&) = delete;
    SoftTarget& operator=(const SoftTarget&) = delete;

    // The scene over the paper, letterboxed as the game draws it.
    void Draw(engine::Scene& scene) {
        const engine::Letterbox box = engine::FitLetterbox(kW, kH);
        const engine::PixelRect canvas = engine::CanvasPixels(box);
        drawer->FillRect(canvas, Color::FromBytes(0xEF, 0xE8, 0xD8));
        scene.PrepareDrawing();
        drawer->Draw(*scene.root(), engine::CanvasToWindow(box), canvas, 0);
        SDL_RenderFlush(renderer);
    }
    std::vector<uint32_t> Pixels() const {
        const auto* p = static_cast<const uint32_t*>(surface->pixels);
        return {p, p + static_cast<size_t>(surface->pitch / 4) * kH};
    }
    Rgba At(int x, int y) const {
        uint32_t p = static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
        return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255), int(p >> 24)};
    }
};

// An image of `sprite` covering (x, y, w, h) of `parent`, the node named after the sprite.
inline Image* Sprite(Node* parent, const char* sprite, float x, float y, float w, float h) {
    Node* n = Canvas::Box(parent, x, y, w, h);
    n->name(sprite);
    Image* image = n->AddComponent<Image>();
    image->sprite = sprite;
    return image;
}

}  // namespace render_test
