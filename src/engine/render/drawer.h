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
#include "engine/render/soft_commands.h"
#include "engine/render/texture_cache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class BandPool;
class Node;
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

    // The threads that share the surface's pixel work, in horizontal bands (the same bytes
    // whatever the count): BandPool::DefaultWorkers() unless set; 1 draws on the calling thread
    // alone. The threads start when a frame first has work to share.
    void SetWorkers(int workers);
    int workers() const;
    // The last Draw's stretches of queued blends (each ends where the renderer or the frame's
    // end needs the pixels; none with one worker, whose blends go straight in), and how many
    // of them were shared out in bands.
    int64_t softStretches() const { return softStretches_; }
    int64_t sharedStretches() const { return sharedStretches_; }
    // The premultiplied copies the surface blends from.
    const ScaledSprites& copies() const { return scaled_; }

  private:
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
    // The window-space quads in `quads_` queued for the surface.
    void BlendQuads(const Picture* picture);
    // Before a blend is queued: a new stretch first lets the renderer's queued draws land and
    // finds its workers.
    void BeginSoft();
    // Runs the queued blends into the surface: before anything else reaches its pixels (the
    // renderer, a fill's caller, the end of a frame).
    void RunSoft();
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
    std::unique_ptr<BandPool> pool_;  // before the queue, which may still be using it
    SoftCommands softQueue_;
    int workers_ = 0;  // 0 until set or first asked
    int64_t softStretches_ = 0, sharedStretches_ = 0;
    ScaledSprites scaled_;
    std::map<const Image*, std::unique_ptr<MeltTexture>> melts_;
    std::map<std::string, std::unique_ptr<FogTexture>> fogs_;  // "" is the soft square for shapes
    std::set<std::string> reported_;
};

}  // namespace engine
