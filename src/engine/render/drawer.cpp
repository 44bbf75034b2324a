/*
 * Draws a node tree depth first: DrawNode multiplies transforms and fades on the way down and has
 * each image and trail built into a mesh, which Submit maps to window pixels. From there a mesh
 * either becomes quads that BlendQuads blends straight into the software surface, or is cut to the
 * clip and given to SDL_RenderGeometry. Both routes end in the same pixels, so the renderer is
 * flushed before each direct blend to keep the drawing order. mesh_, vertices_ and quads_ are
 * scratch shared by the whole walk. frame_ goes up with each Draw and tells which melt textures
 * and group pictures are still in use.
 */
#include "engine/render/drawer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/cached_group.h"
#include "engine/render/canvas_group.h"
#include "engine/render/draw_role.h"
#include "engine/render/fog_effect.h"
#include "engine/render/geometry_clip.h"
#include "engine/render/group_pictures.h"
#include "engine/render/image.h"
#include "engine/render/image_mesh.h"
#include "engine/render/melt_effect.h"
#include "engine/render/rect_mask.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/trail.h"
#include "engine/text/text.h"
#include "engine/text/text_draw.h"

namespace engine {

// Submit points a vector<int> pointer at the mesh's own index list, without a copy, which needs
// the two types to be one.
static_assert(std::is_same_v<int32_t, int>, "mesh indices go to the renderer as int");

// Works on edges, with the right and bottom ones exclusive. Rectangles that don't meet give a zero
// size, never a negative one: columns 0 to 10 against 20 to 25 give x0 = 20, x1 = 10 and a width
// of 0.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The melt texture of one image and the pixels last worked out for it. The map key is a bare
// address, so owner and source are compared as well before an entry is used again.
struct Drawer::MeltTexture {
    Ref<Image> owner;
    const Picture* source = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<uint32_t> pixels;
    // Below any progress of 0 or more by far more than the tolerance in MeltTextureFor, so the
    // first call fills the texture.
    float progress = -1;
    int64_t lastFrame = 0;
    ~MeltTexture() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

struct Drawer::FogTexture {
    SDL_Texture* texture = nullptr;
    Picture picture;  // what the texture holds, for drawing into the surface
    ~FogTexture() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

namespace {

// What a shape melts from: an opaque white picture, tinted by the image colour.
const Picture& WhitePicture() {
    // Made on the first call and kept, so its address stays the same. MeltTextureFor compares
    // source addresses and would rebuild its texture if this one changed.
    static const Picture white = [] {
        Picture p;
        p.width = p.height = 64;
        p.pixels.assign(64 * 64, 0xffffffffu);
        return p;
    }();
    return white;
}

// One threshold field per picture size, shared by every melting image of that size.
const std::vector<uint8_t>& NoiseFor(int w, int h) {
    // An empty vector marks a size not made yet. A std::map leaves its elements in place, so a
    // returned reference stays good when other sizes are added.
    static std::map<std::pair<int, int>, std::vector<uint8_t>> cache;
    auto& v = cache[{w, h}];
    if (v.empty()) v = MeltEffect::Noise(w, h);
    return v;
}

using Role = DrawRole;
Role RoleOf(const Component& c) {
    return DrawRoleOf(c);
}

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The clamp comes first so that the cast
// stays in range, with 1 giving 255.5, cut to 255.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.f + 0.5f);
}

}  // namespace

Drawer::Drawer(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer), textures_(renderer), groups_(std::make_unique<GroupPictures>()) {
    SetSoftwareTarget(softwareTarget);
}

// Clears soft_ first, so a null surface, one without pixels or one of another format leaves
// soft_.pixels null, which is what sends everything through the renderer. The surface's pitch is
// in bytes and the stride kept here in pixels: 2560 becomes 640. Only the pixel pointer is kept,
// so this must be called again whenever the surface's pixels move.
void Drawer::SetSoftwareTarget(SDL_Surface* softwareTarget) {
    soft_ = {};
    // Only a surface in the byte order the pixel loops write.
    if (softwareTarget && softwareTarget->pixels && softwareTarget->format->BytesPerPixel == 4 &&
        (softwareTarget->format->format == SDL_PIXELFORMAT_ARGB8888 ||
         softwareTarget->format->format == SDL_PIXELFORMAT_RGB888))
        soft_ = {static_cast<uint32_t*>(softwareTarget->pixels), softwareTarget->w,
                 softwareTarget->h, softwareTarget->pitch / 4};
}

// SDL frees a renderer's textures together with the renderer, so the Drawer has to be destroyed
// before the renderer is.
Drawer::~Drawer() {
    melts_.clear();
    fogs_.clear();
}

// The rectangle itself is passed as the bounds of the direct fill; clip_ from the last Draw plays
// no part.
void Drawer::FillRect(const PixelRect& rect, Color color) {
    const Color32 c(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    if (soft_.pixels) {
        // SDL batches its draws. Those still queued would otherwise land on top of this fill
        // although they were asked for earlier.
        SDL_RenderFlush(renderer_);
        const Vec2 origin{static_cast<float>(rect.x), static_cast<float>(rect.y)};
        SoftFill(
            soft_, rect,
            {origin, {static_cast<float>(rect.w), 0}, {0, static_cast<float>(rect.h)}, {}, {}, {}},
            c);
        return;
    }
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    // At full alpha blending would give the plain colour anyway, so it is switched off for opaque
    // fills.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
    // The blend mode stays with the renderer, so it is put back for whatever draws next.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// insert tells whether the key is new, so a problem met in every frame is logged once in the
// Drawer's life. Callers prefix the key with the kind of problem.
void Drawer::ReportOnce(const std::string& key, const std::string& message) {
    if (reported_.insert(key).second) Log::Warning(message);
}

// Keeps clip_ and the renderer's clip in step. Direct blends bypass SDL's clip rectangle and go by
// clip_ alone, so setting just one of them would let the two routes draw different areas.
void Drawer::SetClip(const PixelRect& clip) {
    clip_ = clip;
    SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

// The root may sit inside a larger tree: its parent's transform is applied, but fades and masks of
// its ancestors are not. With an empty clip nothing is drawn, yet the frame still counts and the
// clean-up at the end still runs.
void Drawer::Draw(Node& root, const Affine2& canvasToWindow, const PixelRect& clip, float now) {
    canvasToWindow_ = canvasToWindow;
    now_ = now;
    ++frame_;
    imagesDrawn_ = 0;
    if (!clip.empty()) {
        SetClip(clip);
        Affine2 parentWorld = root.parent() ? root.parent()->LocalToWorld() : Affine2{};
        DrawNode(root, parentWorld, 1.f, clip);
    }
    // Lifted so that later drawing with the same renderer isn't held to this frame's clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Melting images that were not drawn this frame (gone, or no longer melting) free theirs.
    std::erase_if(melts_, [this](auto& kv) { return kv.second->lastFrame != frame_; });
    // Comes after the walk because it frees group pictures dropped while the frame was being
    // drawn.
    groups_->Sweep(frame_);
}

// Goes over the components twice. The first pass multiplies the fades, so a CanvasGroup listed
// after an image still fades it; the second draws in component order. Fades multiply down the
// tree: 0.5 inside 0.5 leaves 0.25. A mask applies to the children only, as the node's own image
// is drawn under the clip it was given.
void Drawer::DrawNode(Node& node, const Affine2& parentWorld, float alpha, const PixelRect& clip) {
    if (!node.activeSelf()) return;
    const Affine2 world = parentWorld * node.LocalMatrix();
    // Each component's part, looked up once for the node's passes (most nodes hold a few).
    const auto& components = node.components();
    // Roles past the sixteenth component are looked up again in the second pass. Such a node
    // counts as modified from the start, which costs DrawImage no more than a search.
    constexpr size_t kKnown = 16;
    Role roles[kKnown];
    const size_t known = std::min(components.size(), kKnown);
    bool modified = components.size() > kKnown;
    float a = alpha;
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& c = *components[i];
        const Role role = RoleOf(c);
        if (i < known) roles[i] = role;
        if (role == Role::Modifier) modified = true;
        if (role == Role::Group && !c.IsDestroyed() && c.enabled())
            a *= Clamp01(static_cast<const CanvasGroup&>(c).alpha);
    }
    // Ends the whole subtree, so a trail below a fully faded node isn't sampled either.
    if (a <= 0) return;

    const RectMask* mask = nullptr;
    const CachedGroup* cached = nullptr;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* comp = components[i].get();
        const Role role = i < known ? roles[i] : RoleOf(*comp);
        if (role == Role::None || comp->IsDestroyed() || !comp->enabled()) continue;
        if (role == Role::Image) {
            DrawImage(*static_cast<Image*>(comp), world, a, modified);
            if (onDrawn) onDrawn(node);
        } else if (role == Role::Text) {
            auto* text = static_cast<Text*>(comp);
            if (!text->text.empty()) text::Draw(renderer_, *text, canvasToWindow_ * world, a);
            if (onDrawn && !text->text.empty()) onDrawn(node);
        } else if (role == Role::Trail) {
            DrawTrail(*static_cast<Trail*>(comp), a);
        } else if (role == Role::Mask) {
            mask = static_cast<RectMask*>(comp);
        } else if (role == Role::Cached) {
            cached = static_cast<CachedGroup*>(comp);
        }
    }

    PixelRect childClip = clip;
    if (mask) {
        // The mask's rectangle in window pixels, as an axis-aligned box; nested masks intersect.
        Rect r = node.rect();
        // All four corners are mapped because a turned mask can have its extremes at any of them.
        // The y axis also flips between canvas and window, so minimum and maximum are found
        // afresh.
        const Affine2 toWindow = canvasToWindow_ * world;
        const Vec2 corners[4] = {
            toWindow.Apply({r.xMin(), r.yMin()}), toWindow.Apply({r.xMin(), r.yMax()}),
            toWindow.Apply({r.xMax(), r.yMax()}), toWindow.Apply({r.xMax(), r.yMin()})};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vec2& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        // A pixel belongs to the box when its centre does.
        int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
        // Edges at 10.4 and 20.6 round to 10 and 21, a width of 11: pixels 10 to 20, whose centres
        // 10.5 to 20.5 lie inside. The size comes from the rounded edges, so masks that share an
        // edge meet without a gap or an overlap.
        PixelRect box{ix0, iy0, static_cast<int>(std::lround(x1)) - ix0,
                      static_cast<int>(std::lround(y1)) - iy0};
        childClip = clip.Intersect(box);
        // Leaves before SetClip, so there is no clip to restore on this path.
        if (childClip.empty()) return;
        SetClip(childClip);
    }
    // Leading children marked as one picture draw as one when they can.
    int i = cached ? groups_->Draw(*this, *cached, node, world, a) : 0;
    // Starts after the children that the group picture covered, or at 0 when it drew none, so each
    // child is drawn by one route only.
    for (; i < node.childCount(); ++i)
        DrawNode(*node.GetChild(i), world, a, childClip);
    // Siblings drawn after this node must see the clip that was in force before it.
    if (mask) SetClip(clip);
}

// Works out the final colour, picks the texture (fog, melt or the plain sprite), builds the
// geometry in mesh_ and submits it. For a melt, drawn stays null because no Picture holds the
// half-melted pixels, and that keeps Submit off the direct route.
void Drawer::DrawImage(Image& image, const Affine2& world, float alpha, bool modified) {
    Node& node = *image.node();
    const Material* mat = image.material.get();
    const bool fog = mat && mat->effect() == "fog";
    const bool melt = mat && MeltEffect::Active(*mat);
    if (mat && !fog && mat->effect() != "melt" && !mat->effect().empty())
        ReportOnce("effect:" + mat->effect(), "image on node '" + node.name() +
                                                  "': unknown material effect '" + mat->effect() +
                                                  "', drawn without it");

    Color color = image.color;
    // The material's tint goes in before the inherited fade, so the alpha test below sees the
    // product of all of them.
    if (mat && mat->HasProperty("_Color")) color = color * mat->GetColor("_Color");
    color.a *= alpha;
    if (color.a <= 0) return;

    SpriteTexture sprite;
    const Picture* drawn = nullptr;  // the picture the texture holds, when there is one
    // Without a sprite the image is a shape, and texture and picture both stay null. With a sprite
    // that has no texture, nothing is drawn.
    if (!image.sprite.empty()) {
        sprite = textures_.Get(image.sprite, node.name());
        if (!sprite.texture) return;
    }
    const Picture* picture = sprite.picture;
    const Rect rect = node.rect();
    SDL_Texture* texture = sprite.texture;

    if (fog) {
        if (picture) {
            const FogTexture& f = FogTextureFor(image.sprite, picture);
            texture = f.texture;
            drawn = &f.picture;
            BuildImageMesh(image, rect, picture, color, mesh_);
        } else {
            // A flat wash whose edges fade over half the short side, whatever the proportions.
            const FogTexture& f = FogTextureFor("", nullptr);
            texture = f.texture;
            drawn = &f.picture;
            mesh_.Clear();
            // The soft square has borders of 32, so dividing by 32 scales them to the wanted
            // width. A 200 by 40 rectangle has soft = 20 and a factor of 0.625, and 32 * 0.625 =
            // 20 is half its short side.
            float soft = std::min(std::fabs(rect.width), std::fabs(rect.height)) / 2;
            BuildSlicedMesh(rect, FogEffect::SoftSquare(), soft / 32.f, color, mesh_);
        }
    } else if (melt) {
        float progress = MeltEffect::Progress(*mat, now_);
        // A finished melt shows nothing, so no texture is made or refreshed for it.
        if (progress >= 1) return;
        texture = MeltTextureFor(image, picture ? *picture : WhitePicture(), progress);
        BuildImageMesh(image, rect, picture, color, mesh_);
    } else {
        drawn = picture;
        BuildImageMesh(image, rect, picture, color, mesh_);
    }
    // A null texture means flat colour further on, so a fog or melt whose texture failed would
    // show as a solid block.
    if (!texture && (fog || melt)) return;
    image.ModifyMesh(mesh_);
    // Modifiers run after the image's own change and in component order, each working on the mesh
    // the one before it left.
    if (modified)
        for (auto& c : node.components())
            if (RoleOf(*c) == Role::Modifier && !c->IsDestroyed() && c->enabled())
                static_cast<MeshModifier*>(c.get())->ModifyMesh(mesh_);
    if (Submit(mesh_, canvasToWindow_ * world, texture, drawn)) ++imagesDrawn_;
}

// The node's transform isn't passed on: the trail's points are mapped by canvasToWindow_ alone, as
// canvas coordinates.
void Drawer::DrawTrail(Trail& trail, float alpha) {
    trail.Sample(now_);
    trail.BuildMesh(now_, alpha, mesh_);
    Submit(mesh_, canvasToWindow_, nullptr);
}

// Maps the vertices into vertices_ and measures their bounds on the way, so a mesh outside the
// clip is dropped before any pixel work. A mesh without indices counts as not drawn.
bool Drawer::Submit(const Mesh& mesh, const Affine2& toWindow, SDL_Texture* texture,
                    const Picture* picture) {
    if (mesh.indices.empty()) return false;
    vertices_.resize(mesh.vertices.size());
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& v = mesh.vertices[i];
        Vec2 p = toWindow.Apply(v.position);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
        vertices_[i] =
            SDL_Vertex{{p.x, p.y},
                       {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                       {v.uv.x, v.uv.y}};
    }
    // Nothing of it inside the clip: nothing to draw.
    if (!(x1 >= static_cast<float>(clip_.x) && x0 <= static_cast<float>(clip_.x + clip_.w) &&
          y1 >= static_cast<float>(clip_.y) && y0 <= static_cast<float>(clip_.y + clip_.h)))
        return false;
    // The direct route needs pixels it can read. A texture whose Picture isn't known goes to the
    // renderer, as does a mesh that doesn't split into quads.
    if (soft_.pixels && (!texture || picture) && FindMeshQuads(vertices_, mesh.indices, quads_)) {
        BlendQuads(texture ? picture : nullptr);
        return true;
    }
    const std::vector<SDL_Vertex>* vertices = &vertices_;
    const std::vector<int>* indices = &mesh.indices;
    // Up to 64 pixels beyond the clip is left to the renderer's own clip rectangle, which spares
    // most small overhangs the cutting. The cut mesh has vectors of its own because ClipTriangles
    // reads vertices_ while it writes.
    if (!WithinRect(vertices_, clip_, 64)) {
        ClipTriangles(vertices_, mesh.indices, clip_, clippedVertices_, clippedIndices_);
        vertices = &clippedVertices_;
        indices = &clippedIndices_;
        if (indices->empty()) return false;
    }
    SDL_RenderGeometry(renderer_, texture, vertices->data(), static_cast<int>(vertices->size()),
                       indices->data(), static_cast<int>(indices->size()));
    return true;
}

void Drawer::BlendQuads(const Picture* picture) {
    SDL_RenderFlush(renderer_);  // whatever the renderer still holds goes under these
    // Fetched once for all quads as the copy to fall back on; a picture without one draws nothing.
    const PremulImage* natural = picture ? scaled_.Natural(*picture) : nullptr;
    if (picture && !natural) return;
    for (const MeshQuad& q : quads_) {
        if (!picture) {
            SoftFill(soft_, clip_, {q.origin, q.edgeS, q.edgeT, {}, {}, {}}, q.color);
            continue;
        }
        // The picture at the drawn size when unturned, and in the tint's colour: the common
        // draw is then a one-to-one copy with at most a fade.
        int iw = picture->width, ih = picture->height;
        // Tells an upright quad from one turned by a quarter. Edges (100, 0) and (0, -50) make
        // sAcross true; (0, 50) and (100, 0) make tAcross true. At other angles both are false and
        // the picture's own size is kept.
        const bool sAcross = std::fabs(q.edgeS.y) < 1e-3f && std::fabs(q.edgeT.x) < 1e-3f;
        const bool tAcross = std::fabs(q.edgeT.y) < 1e-3f && std::fabs(q.edgeS.x) < 1e-3f;
        const Vec2 along = sAcross ? q.edgeS : q.edgeT, down = sAcross ? q.edgeT : q.edgeS;
        const Vec2 uvAlong = sAcross ? q.uvS : q.uvT, uvDown = sAcross ? q.uvT : q.uvS;
        // The texture coordinates must be upright too, and neither may stand still, since both are
        // divisors below.
        if ((sAcross || tAcross) && std::fabs(uvAlong.y) < 1e-6f && std::fabs(uvDown.x) < 1e-6f &&
            std::fabs(uvAlong.x) > 1e-6f && std::fabs(uvDown.y) > 1e-6f) {
            // The whole picture's size at this scale, in pixels.
            const float w = std::fabs(along.x / uvAlong.x), h = std::fabs(down.y / uvDown.y);
            // A quad 50 pixels wide that shows a quarter of the picture gives 50 / 0.25 = 200 for
            // the whole width. Sizes beyond 8192 keep the picture's own size, so a huge stretch
            // doesn't ask for a huge copy.
            if (w <= 8192 && h <= 8192) {
                iw = std::max(1, static_cast<int>(std::lround(w)));
                ih = std::max(1, static_cast<int>(std::lround(h)));
            }
        }
        // Used with the full tint when neither kind of prepared copy is to be had.
        const PremulImage* image = natural;
        Color32 tint = q.color;
        // A steady fade baked in as well makes the draw a plain copy; a changing one waits on
        // the colour-only copy.
        if (const PremulImage* faded =
                q.color.a < 255 ? scaled_.Faded(*picture, iw, ih, q.color, frame_) : nullptr) {
            image = faded;
            // Colour and fade are both in the copy already; tinting again would apply them twice.
            tint = Color32(255, 255, 255, 255);
        } else if (const PremulImage* made = scaled_.Scaled(*picture, iw, ih, q.color, frame_)) {
            image = made;
            // This copy holds the colour without the fade, so the alpha is still to be applied.
            tint = Color32(255, 255, 255, q.color.a);
        }
        // Texel coordinates depend on which copy was chosen, so they are scaled by its size and
        // not by the picture's.
        const Vec2 size{static_cast<float>(image->width), static_cast<float>(image->height)};
        SoftBlend(soft_, clip_,
                  {q.origin, q.edgeS, q.edgeT, q.uv * size, q.uvS * size, q.uvT * size}, *image,
                  tint);
    }
}

// Gives each melting image a streaming texture of its own and recomputes its pixels only when the
// progress moves. Replacing an entry destroys the texture it held.
SDL_Texture* Drawer::MeltTextureFor(Image& image, const Picture& source, float progress) {
    auto& entry = melts_[&image];
    if (!entry || entry->owner.get() != &image || entry->source != &source) {
        entry = std::make_unique<MeltTexture>();
        entry->owner = &image;
        entry->source = &source;
        entry->pixels.resize(source.pixels.size());
        entry->texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                              source.width, source.height);
        // The entry is kept without a texture, so creation isn't tried again each frame while the
        // image goes on being drawn.
        if (!entry->texture) {
            ReportOnce("melt:" + image.node()->name(), "image on node '" + image.node()->name() +
                                                           "': no melt texture: " + SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry->texture, SDL_ScaleModeLinear);
        }
    }
    entry->lastFrame = frame_;
    // A melt that stands still, to within 0.0001, costs neither a recomputation nor an upload.
    if (entry->texture && std::fabs(entry->progress - progress) > 1e-4f) {
        const std::vector<uint8_t>& noise = NoiseFor(source.width, source.height);
        MeltEffect::Apply(source.pixels.data(), noise.data(), entry->pixels.size(), progress,
                          entry->pixels.data());
        SDL_UpdateTexture(entry->texture, nullptr, entry->pixels.data(), source.width * 4);
        entry->progress = progress;
    }
    return entry->texture;
}

// Made once for each sprite name and kept. The entries sit behind pointers, so a returned
// reference stays good when others are added.
const Drawer::FogTexture& Drawer::FogTextureFor(const std::string& sprite, const Picture* source) {
    auto it = fogs_.find(sprite);
    if (it != fogs_.end()) return *it->second;
    auto& slot = fogs_[sprite];
    slot = std::make_unique<FogTexture>();
    FogTexture& fog = *slot;
    fog.picture = source ? FogEffect::Soften(*source) : FogEffect::SoftSquare();
    fog.texture = TextureCache::Upload(renderer_, fog.picture);
    return fog;
}

}  // namespace engine
