#pragma once
// Sprite textures of one renderer: each registry picture is uploaded the first time it is drawn
// and kept until the renderer goes away.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    const Picture* picture = nullptr;
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a registry picture; an empty entry (and one log line naming the sprite and
    // `where`) when the registry has no such picture or the upload fails.
    SpriteTexture Get(std::string_view name, std::string_view where);
    size_t size() const { return textures_.size(); }

    // A static texture of a picture, blended, linearly filtered; nullptr on failure.
    static SDL_Texture* Upload(SDL_Renderer* renderer, const Picture& picture);

  private:
    SDL_Renderer* renderer_;
    std::map<std::string, SpriteTexture, std::less<>> textures_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
