#include "engine/render/texture_cache.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/render/sprite_registry.h"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [name, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height)
        return nullptr;
    // Pictures are packed with r in the low byte and alpha in the top byte: ABGR8888.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       picture.width, picture.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, picture.pixels.data(), picture.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SpriteTexture TextureCache::Get(std::string_view name, std::string_view where) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    SpriteTexture entry;
    entry.picture = SpriteRegistry::Get(name);
    if (entry.picture) entry.texture = Upload(renderer_, *entry.picture);
    if (!entry.texture) {
        // Reported once per name; the image is then skipped, the rest of the frame draws.
        if (reported_.emplace(name).second)
            Log::Warning("image on node '" + std::string(where) + "': sprite '" +
                         std::string(name) + "' " +
                         (entry.picture ? "could not be uploaded: " + std::string(SDL_GetError())
                                        : std::string("is not in the sprite registry")));
        entry = {};
        return entry;  // not kept: a later registry may know it
    }
    textures_.emplace(std::string(name), entry);
    return entry;
}

}  // namespace engine
