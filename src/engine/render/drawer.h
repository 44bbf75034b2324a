#pragma once
// Draws a node tree with an SDL renderer: tree order, inactive nodes skipped, world transforms
// from the rectangle layout, CanvasGroup alpha over subtrees, RectMask clipping, images (sprites,
// shapes, sliced, filled, the melt and fog materials), texts and trails.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/texture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Node;
class Image;
class Text;
class Trail;

// Window-pixel rectangle (x, y from the top-left).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    PixelRect Intersect(const PixelRect& o) const;
};

class Drawer {
  public:
    explicit Drawer(SDL_Renderer* renderer);
    ~Drawer();
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;

    // Draws `root` and its subtree. `canvasToWindow` maps design-canvas points (y up) to window
    // pixels (y down); nothing is drawn outside `clip`. `now` is the scene time (melts, trails).
    void Draw(Node& root, const Affine2& canvasToWindow, const PixelRect& clip, float now);

    TextureCache& textures() { return textures_; }

  private:
    struct MeltTexture;
    void DrawNode(Node& node, const Affine2& parentWorld, float alpha, const PixelRect& clip);
    void DrawImage(Image& image, const Affine2& world, float alpha);
    void DrawTrail(Trail& trail, float alpha);
    // Maps the mesh through `toWindow` and hands it to the renderer.
    void Submit(const Mesh& mesh, const Affine2& toWindow, SDL_Texture* texture);
    void SetClip(const PixelRect& clip);
    SDL_Texture* MeltTextureFor(Image& image, const art::Picture& source, float progress);
    SDL_Texture* FogTextureFor(const std::string& sprite, const art::Picture* source);
    void ReportOnce(const std::string& key, const std::string& message);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    Affine2 canvasToWindow_;
    float now_ = 0;
    int64_t frame_ = 0;
    Mesh mesh_;
    std::vector<SDL_Vertex> vertices_;
    std::map<const Image*, std::unique_ptr<MeltTexture>> melts_;
    std::map<std::string, SDL_Texture*> fogs_;  // "" is the soft square for shapes
    SDL_Texture* white_ = nullptr;              // stands in for a shape's picture when melting
    std::set<std::string> reported_;
};

}  // namespace engine
