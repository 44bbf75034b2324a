#pragma once
// Draws a node tree with an SDL renderer: tree order, inactive nodes skipped, world transforms
// from the rectangle layout, CanvasGroup alpha over subtrees, RectMask clipping, images (sprites,
// shapes, sliced, filled, the melt and fog materials), texts and trails.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_quads.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/scaled_sprites.h"
#include "engine/render/soft_blit.h"
#include "engine/render/texture_cache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Node;
class CachedGroup;
class GroupPictures;
class Image;
class Text;
class Trail;

class Drawer {
  public:
    // `softwareTarget`, when given, is the surface a software `renderer` draws into: quads of
    // one colour (nearly every image) are then blended straight into it, from premultiplied
    // copies at the drawn size; the rest goes through the renderer.
    explicit Drawer(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
    // A window's surface moves when the window is resized: the surface to blend into from now
    // (nullptr: everything through the renderer).
    void SetSoftwareTarget(SDL_Surface* softwareTarget);
    ~Drawer();
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;

    // Draws `root` and its subtree. `canvasToWindow` maps design-canvas points (y up) to window
    // pixels (y down); nothing is drawn outside `clip`. `now` is the scene time (melts, trails).
    void Draw(Node& root, const Affine2& canvasToWindow, const PixelRect& clip, float now);

    // Paints `rect` in `color` (blended when translucent), whatever was there.
    void FillRect(const PixelRect& rect, Color color);

    TextureCache& textures() { return textures_; }
    // Called with every node whose image or text is drawn, in drawing order (tests of what
    // lies over what); empty costs nothing.
    std::function<void(const Node&)> onDrawn;
    // Images of the last Draw that reached the screen (inside the clip, not fully transparent).
    int64_t imagesDrawn() const { return imagesDrawn_; }
    // The copies of subtrees marked with `CachedGroup`.
    const GroupPictures& groupPictures() const { return *groups_; }

  private:
    friend class GroupPictures;  // composes marked subtrees with the same pieces
    struct MeltTexture;
    struct FogTexture;
    void DrawNode(Node& node, const Affine2& parentWorld, float alpha, const PixelRect& clip);
    // `modified`: the node may hold mesh modifiers (false lets the image skip looking).
    void DrawImage(Image& image, const Affine2& world, float alpha, bool modified);
    void DrawTrail(Trail& trail, float alpha);
    // Maps the mesh through `toWindow` and draws it with `texture` (null: flat colours), whose
    // picture is `picture` when it is known; false when nothing of it was inside the clip.
    bool Submit(const Mesh& mesh, const Affine2& toWindow, SDL_Texture* texture,
                const Picture* picture = nullptr);
    // The window-space quads in `quads_` straight into the surface.
    void BlendQuads(const Picture* picture);
    void SetClip(const PixelRect& clip);
    SDL_Texture* MeltTextureFor(Image& image, const Picture& source, float progress);
    const FogTexture& FogTextureFor(const std::string& sprite, const Picture* source);
    void ReportOnce(const std::string& key, const std::string& message);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    Affine2 canvasToWindow_;
    float now_ = 0;
    int64_t frame_ = 0;
    int64_t imagesDrawn_ = 0;
    Mesh mesh_;
    std::vector<SDL_Vertex> vertices_, clippedVertices_;
    std::vector<int> clippedIndices_;
    std::vector<MeshQuad> quads_;
    PixelRect clip_;
    SoftSurface soft_;
    ScaledSprites scaled_;
    std::map<const Image*, std::unique_ptr<MeltTexture>> melts_;
    std::map<std::string, std::unique_ptr<FogTexture>> fogs_;  // "" is the soft square for shapes
    SDL_Texture* white_ = nullptr;  // stands in for a shape's picture when melting
    std::set<std::string> reported_;
    std::unique_ptr<GroupPictures> groups_;
};

}  // namespace engine
