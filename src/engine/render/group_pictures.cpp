/*
 * Draws a node's leading children as one composed picture once their layers have stayed the same
 * from one frame to the next. Draw gathers their images as layers, each a list of row runs copying
 * texels one to one; BuildKey makes a key from them, which finds an Entry. FindRows matches window
 * rows to composed rows, ComposeRow makes those not there yet, and Blend puts them on the surface.
 * If a step can't match the layered drawing, Draw returns 0 before touching the surface, and the
 * drawer draws the children itself. Layers and runs are scratch for one call; entries stay, most
 * recent first.
 */
#include "engine/render/group_pictures.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/node.h"
#include "engine/render/cached_group.h"
#include "engine/render/canvas_group.h"
#include "engine/render/draw_role.h"
#include "engine/render/drawer.h"
#include "engine/render/image.h"
#include "engine/render/image_mesh.h"
#include "engine/render/mesh_quads.h"
#include "engine/render/sprite_registry.h"
#include "engine/text/text.h"

namespace engine {

namespace {

constexpr size_t kMaxEntries = 4096;  // waiting keys cost no pixels but are bounded too
constexpr int64_t kSweepEvery = 64;

// Has to round just as the drawer's own conversion does, because the byte colour helps choose the
// copy that is blended.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.f + 0.5f);
}

// Which pixels a quad covers and where its texels fall, worked out with the very arithmetic of
// the surface's pixel loops (`SoftBlend`), so a key made from it tells exactly what they draw.
class Coverage {
  public:
    // Inverts the quad's two edges, so that s and t (0 to 1 across the quad) can be had for any
    // pixel. Edges (100, 0) and (0, 50) give det = 5000, dsdx_ = 0.01 and dtdy_ = 0.02. A quad
    // without area returns early and keeps y0 == y1, which means no rows.
    Coverage(const SoftQuad& q, const PixelRect& bounds) : q_(q) {
        const double det = double(q.edgeS.x) * q.edgeT.y - double(q.edgeT.x) * q.edgeS.y;
        if (bounds.empty() || !(std::fabs(det) > 1e-9) || !std::isfinite(det)) return;
        dsdx_ = q.edgeT.y / det;
        dsdy_ = -q.edgeT.x / det;
        dtdx_ = -q.edgeS.y / det;
        dtdy_ = q.edgeS.x / det;
        const Vec2 corners[4] = {q.origin, q.origin + q.edgeS, q.origin + q.edgeT,
                                 q.origin + q.edgeS + q.edgeT};
        double top = corners[0].y, bottom = top;
        for (const Vec2& c : corners) {
            top = std::min(top, double(c.y));
            bottom = std::max(bottom, double(c.y));
        }
        x0_ = bounds.x;
        x1_ = bounds.x + bounds.w;
        // Both ends count a row whose centre lies right on them, since either may be the t = 0
        // side, which belongs to the quad. The tests on s and t later leave out the row on the t =
        // 1 side.
        y0 = std::max(bounds.y, AtOrPast(top));
        y1 = std::min(bounds.y + bounds.h, Past(bottom));
    }

    int y0 = 0, y1 = 0;

    // Starts from the whole bounds and narrows the columns to those with 0 <= s < 1, then to those
    // with 0 <= t < 1. False means that the row is empty.
    bool Row(int y, int& x0, int& x1) const {
        const double yc = y + 0.5 - q_.origin.y;
        x0 = x0_;
        x1 = x1_;
        return Limit(dsdy_ * yc, dsdx_, x0, x1) && Limit(dtdy_ * yc, dtdx_, x0, x1);
    }
    void At(int x, int y, double& s, double& t) const {
        const double dx = x + 0.5 - q_.origin.x, dy = y + 0.5 - q_.origin.y;
        s = dsdx_ * dx + dsdy_ * dy;
        t = dtdx_ * dx + dtdy_ * dy;
    }
    double dsdx() const { return dsdx_; }
    double dtdx() const { return dtdx_; }

    // An upright quad has one of its coordinates change along the rows only and the other
    // down them only: 1 when s runs along the rows, 2 when t does, 0 for a turned quad.
    int Axis() const {
        // The comparison with zero is exact, so a quad turned by the slightest amount goes the
        // slower way, row by row.
        if (dsdy_ == 0 && dtdx_ == 0) return 1;
        if (dsdx_ == 0 && dtdy_ == 0) return 2;
        return 0;
    }
    // The columns every row of an upright quad spans (Row's limit along the rows, whose base
    // is a signed zero for any row).
    bool Columns(int axis, int& x0, int& x1) const {
        x0 = x0_;
        x1 = x1_;
        return Limit(0.0, axis == 1 ? dsdx_ : dtdx_, x0, x1);
    }
    // The coordinate that runs down an upright quad, at row y's centres (Row's other limit).
    double Down(int axis, int y) const {
        return (axis == 1 ? dtdy_ : dsdy_) * (y + 0.5 - q_.origin.y);
    }

  private:
    // The first pixel whose centre is at v or beyond: 10.5 gives 10 and 10.6 gives 11. The clamp
    // keeps the conversion to int in range.
    static int AtOrPast(double v) {
        return static_cast<int>(std::ceil(std::clamp(v, -1e9, 1e9) - 0.5));
    }
    // The first pixel whose centre is strictly beyond v, so 10.5 gives 11 here.
    static int Past(double v) {
        return static_cast<int>(std::floor(std::clamp(v, -1e9, 1e9) - 0.5)) + 1;
    }
    // Solves 0 <= base + d * (x + 0.5 - ox) < 1 for x. With ox = 10, base = 0 and d = 0.01 the
    // columns are 10 up to but not including 110. When d is negative the two ends change places,
    // and so does the one that is inclusive, hence Past in place of AtOrPast. With d at zero the
    // row is in or out as a whole.
    bool Limit(double base, double d, int& x0, int& x1) const {
        const double ox = q_.origin.x;
        if (d > 0) {
            x0 = std::max(x0, AtOrPast(ox - base / d));
            x1 = std::min(x1, AtOrPast(ox + (1 - base) / d));
        } else if (d < 0) {
            x0 = std::max(x0, Past(ox + (1 - base) / d));
            x1 = std::min(x1, Past(ox - base / d));
        } else if (base < 0 || base >= 1) {
            return false;
        }
        return x0 < x1;
    }

    SoftQuad q_;
    double dsdx_ = 0, dsdy_ = 0, dtdx_ = 0, dtdy_ = 0;
    int x0_ = 0, x1_ = 0;
};

// The texel step the loops settle on (a copy at the drawn size maps one to one).
double Snap(double step, double span) {
    // Rounds the step when the error over the whole span stays within about half a texel. A step
    // of 1.004 over 100 pixels is off by 0.4 and becomes 1; over 200 pixels it is off by 0.8 and
    // stays.
    double whole = std::round(step);
    return std::fabs(step - whole) * span <= 0.51 ? whole : step;
}

// Folds one value into a running hash. Two keys may share a hash, so Draw and FindRows compare the
// full keys before using what the hash found.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

// The ends x1 and y1 are exclusive, so a range may touch the far edge of the rectangle.
bool Contains(const PixelRect& r, int x0, int x1, int y0, int y1) {
    return x0 >= r.x && x1 <= r.x + r.w && y0 >= r.y && y1 <= r.y + r.h;
}

}  // namespace

// Returns how many leading children were drawn, or 0 when the caller must draw them all. An entry
// goes through three stages: a new key is only noted, a key asked for again in the next frame is
// settled, and from then on its rows are composed and blended.
int GroupPictures::Draw(Drawer& d, const CachedGroup& group, Node& node, const Affine2& world,
                        float alpha) {
    // Works on the software surface only. An inherited fade would change each layer's colour,
    // which Gather takes straight from the image, so a faded group is left to the layered draw.
    if (!d.soft_.pixels || alpha < 1) return 0;
    // A negative count means all children, and a count above the real one is cut down to it.
    const int end = group.leadingChildren < 0 ? node.childCount()
                                              : std::min(group.leadingChildren, node.childCount());
    if (end <= 0) return 0;
    layers_.clear();
    runs_.clear();
    drawn_.clear();
    // One child that can't be gathered gives up the whole group, since a part left out would break
    // the drawing order.
    for (int i = 0; i < end; ++i)
        if (!Gather(d, *node.GetChild(i), world)) return 0;
    if (runs_.empty()) return 0;
    if (!BuildKey()) return 0;

    auto found = index_.find(hash_);
    if (found != index_.end() && found->second->key != key_) {
        Drop(found->second, true);  // another key with the same hash: the newer takes the slot
        found = index_.end();
    }
    if (found == index_.end()) {
        // Only the key is kept at first. Layers that change in every frame thus never cost any
        // composing.
        Entry fresh;
        fresh.hash = hash_;
        fresh.key = key_;
        fresh.width = width_;
        fresh.layers = static_cast<int>(active_.size());
        fresh.asked = fresh.used = d.frame_;
        entries_.push_front(std::move(fresh));
        index_.emplace(hash_, entries_.begin());
        Trim();
        return 0;
    }
    // splice moves the list node itself, so the iterators held in index_ stay valid. Being at the
    // front also protects this entry from Trim.
    const List::iterator it = found->second;
    entries_.splice(entries_.begin(), entries_, it);
    Entry& entry = *it;
    if (!entry.settled) {
        // Asked again in the next frame: the layers have settled.
        const bool settled = entry.asked == d.frame_ - 1;
        // Asked in frames 10 and 11, the entry settles in 11. Asked in 10 and 12, it starts
        // waiting again from 12. Two groups with the same key in one frame don't settle each
        // other, as the test wants the frame before.
        entry.asked = d.frame_;
        if (!settled) return 0;
        entry.settled = true;
        ++composed_;
    }
    // Composing makes the entry grow, even when it fails halfway. The growth is counted either
    // way, because Drop takes the entry's full size off bytes_ again.
    const size_t before = entry.bytes();
    const bool ready = FindRows(d, entry);
    bytes_ += entry.bytes() - before;
    Trim();  // never the entry in hand, the most recent
    // Nothing has been blended yet at this point, so the children can still be drawn one by one.
    if (!ready) return 0;
    entry.used = d.frame_;
    Blend(d, entry);
    // Reported in gathering order, which is the order DrawNode would have drawn the nodes in.
    if (d.onDrawn)
        for (const Node* n : drawn_)
            d.onDrawn(*n);
    // The drawer goes on with the child at this index.
    return end;
}

// Adds the layers of one subtree in drawing order. True also covers a subtree that shows nothing;
// false means that it holds something a composed picture can't stand for, such as a mesh modifier,
// a mask, a trail or a text.
bool GroupPictures::Gather(Drawer& d, Node& node, const Affine2& parentWorld) {
    if (!node.activeSelf()) return true;
    const Affine2 world = parentWorld * node.LocalMatrix();
    const auto& components = node.components();
    float a = 1;
    for (const auto& c : components) {
        const DrawRole role = DrawRoleOf(*c);
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (role == DrawRole::Group) a *= Clamp01(static_cast<const CanvasGroup&>(*c).alpha);
        if (role == DrawRole::Modifier) return false;
    }
    if (a <= 0) return true;  // the subtree draws nothing
    // A partial fade would have to be multiplied into the colour of each image below, and no alpha
    // is carried down here.
    if (a < 1) return false;
    for (const auto& c : components) {
        const DrawRole role = DrawRoleOf(*c);
        if (role == DrawRole::None || c->IsDestroyed() || !c->enabled()) continue;
        if (role == DrawRole::Image) {
            if (!GatherImage(d, static_cast<Image&>(*c), world)) return false;
        } else if (role == DrawRole::Text) {
            // An empty text draws nothing in DrawNode either, so it needn't stop the group.
            if (!static_cast<const Text&>(*c).text.empty()) return false;
        } else if (role == DrawRole::Trail || role == DrawRole::Mask) {
            return false;
        }
    }
    // A CachedGroup further down gets no picture of its own here; its children become layers of
    // this one.
    for (int i = 0; i < node.childCount(); ++i)
        if (!Gather(d, *node.GetChild(i), world)) return false;
    return true;
}

// Follows DrawImage, Submit and BlendQuads step by step, but records layers where those draw. A
// change to the geometry, the rounding or the choice of copy there has to be made here too, or the
// composed picture will differ from the layered one.
bool GroupPictures::GatherImage(Drawer& d, Image& image, const Affine2& world) {
    Node& node = *image.node();
    if (image.material) return false;
    const Color color = image.color;
    if (color.a <= 0) {
        // Shows nothing and adds no layer, but is still reported, because DrawNode calls onDrawn
        // after DrawImage whatever came of it.
        drawn_.push_back(&node);
        return true;
    }
    // A shape has no picture to copy texels from.
    if (image.sprite.empty()) return false;
    const SpriteTexture sprite = d.textures_.Get(image.sprite, node.name());
    if (!sprite.texture) {
        drawn_.push_back(&node);
        return true;
    }
    const Picture* picture = sprite.picture;
    if (!picture || picture->width <= 0 || picture->height <= 0) return false;
    // Borrows the drawer's scratch mesh, and its vertex and quad lists below. The drawer fills
    // them anew for each image, so nothing of its own is lost.
    Mesh& mesh = d.mesh_;
    BuildImageMesh(image, node.rect(), picture, color, mesh);
    image.ModifyMesh(mesh);
    if (mesh.indices.empty()) {
        drawn_.push_back(&node);
        return true;
    }
    // Into window pixels, as the drawer's own submission does.
    const Affine2 toWindow = d.canvasToWindow_ * world;
    auto& vertices = d.vertices_;
    vertices.resize(mesh.vertices.size());
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& v = mesh.vertices[i];
        Vec2 p = toWindow.Apply(v.position);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
        vertices[i] =
            SDL_Vertex{{p.x, p.y},
                       {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                       {v.uv.x, v.uv.y}};
    }
    const PixelRect& clip = d.clip_;
    if (!(x1 >= static_cast<float>(clip.x) && x0 <= static_cast<float>(clip.x + clip.w) &&
          y1 >= static_cast<float>(clip.y) && y0 <= static_cast<float>(clip.y + clip.h)))
        return false;  // left out by the layered draw; a token wholly off screen costs nothing
    if (!FindMeshQuads(vertices, mesh.indices, d.quads_)) return false;
    // The clip may reach beyond the surface, so layers are held to the part that both share.
    const PixelRect bounds = clip.Intersect({0, 0, d.soft_.width, d.soft_.height});
    for (const MeshQuad& q : d.quads_) {
        // The size of the copy the layered draw blends, worked out as it does.
        int iw = picture->width, ih = picture->height;
        // The thresholds and the rounding have to equal those in BlendQuads. A size off by one
        // pixel would mean another copy, and so other pixels.
        const bool sAcross = std::fabs(q.edgeS.y) < 1e-3f && std::fabs(q.edgeT.x) < 1e-3f;
        const bool tAcross = std::fabs(q.edgeT.y) < 1e-3f && std::fabs(q.edgeS.x) < 1e-3f;
        const Vec2 along = sAcross ? q.edgeS : q.edgeT, down = sAcross ? q.edgeT : q.edgeS;
        const Vec2 uvAlong = sAcross ? q.uvS : q.uvT, uvDown = sAcross ? q.uvT : q.uvS;
        if ((sAcross || tAcross) && std::fabs(uvAlong.y) < 1e-6f && std::fabs(uvDown.x) < 1e-6f &&
            std::fabs(uvAlong.x) > 1e-6f && std::fabs(uvDown.y) > 1e-6f) {
            const float w = std::fabs(along.x / uvAlong.x), h = std::fabs(down.y / uvDown.y);
            if (w <= 8192 && h <= 8192) {
                iw = std::max(1, static_cast<int>(std::lround(w)));
                ih = std::max(1, static_cast<int>(std::lround(h)));
            }
        }
        const Vec2 size{static_cast<float>(iw), static_cast<float>(ih)};
        // Notes where this layer's runs will begin. AddRuns appends to the end of runs_, so the
        // runs of a layer lie next to each other.
        Layer layer{picture,
                    iw,
                    ih,
                    q.color,
                    {q.origin, q.edgeS, q.edgeT, q.uv * size, q.uvS * size, q.uvT * size},
                    runs_.size(),
                    0};
        if (!AddRuns(bounds, layer)) return false;
        layers_.push_back(layer);
    }
    drawn_.push_back(&node);
    return true;
}

// Describes the pixels of one quad as runs of rows. It returns false for a quad that isn't a
// one-to-one copy or sticks out of the bounds, and true without any run for one that covers no
// pixel centre.
bool GroupPictures::AddRuns(const PixelRect& bounds, Layer& layer) {
    // Worked out unclipped: a layer cut by the clip starts its texels elsewhere, so only a
    // group wholly inside is kept.
    const SoftQuad& q = layer.quad;
    const Coverage cover(q, {-(1 << 24), -(1 << 24), 1 << 25, 1 << 25});
    if (cover.y0 >= cover.y1) return true;
    const double span =
        std::max(std::hypot(q.edgeS.x, q.edgeS.y), std::hypot(q.edgeT.x, q.edgeT.y));
    // Texels moved for each pixel along a row. A quad 100 wide over 100 texels gives 100 * 0.01 =
    // 1, a plain copy; -1 is a mirrored one. Snapping removes the small error left when the size
    // was rounded to whole pixels.
    const double du = Snap(q.texelS.x * cover.dsdx() + q.texelT.x * cover.dtdx(), span);
    const double dv = Snap(q.texelS.y * cover.dsdx() + q.texelT.y * cover.dtdx(), span);
    if (!(dv == 0 && (du == 1 || du == -1))) return false;  // turned or stretched
    const int dir = du > 0 ? 1 : -1;
    // An empty column range at the left edge makes this a test of the rows alone.
    if (!Contains(bounds, bounds.x, bounds.x, cover.y0, cover.y1)) return false;
    const int axis = cover.Axis();
    int x0 = 0, x1 = 0;
    if (axis != 0) {
        if (!cover.Columns(axis, x0, x1)) return true;
        if (!Contains(bounds, x0, x1, cover.y0, cover.y1)) return false;
    }
    // Finds the texel column under x0 on row y, and the texel height v there. The limit of a
    // million keeps the conversion to int in range, and the negated test turns away NaN as well.
    auto texels = [&](int y, int& tx, double& v) {
        double s, t;
        cover.At(x0, y, s, t);
        const double u = q.texel.x + s * q.texelS.x + t * q.texelT.x;
        v = q.texel.y + s * q.texelS.y + t * q.texelT.y;
        if (!(std::fabs(u) < 1e6 && std::fabs(v) < 1e6)) return false;
        tx = static_cast<int>(std::floor(u));
        return true;
    };
    // Upright, with the picture upright in it: the texel column is the same on every row,
    // and the texel row is v = texel.y + down * step, as the loops compute it (the other
    // terms add signed zeros).
    const bool plain = axis == 1   ? q.texelS.y == 0 && q.texelT.x == 0
                       : axis == 2 ? q.texelT.y == 0 && q.texelS.x == 0
                                   : false;
    if (plain) {
        const double v0 = q.texel.y, vStep = axis == 1 ? q.texelT.y : q.texelS.y;
        int tx;
        double v;
        if (!texels(cover.y0, tx, v)) return false;
        // v is affine in the row: when both ends sit clear of a whole number (and of the
        // quad's edges), the rows between follow them, and the run is known from its ends.
        constexpr double kClear = 1e-6;
        // Next to a whole number the rounding of a single row could fall either way, so the short
        // cut is taken only at some distance from one.
        auto clear = [&](double f) {
            return f - std::floor(f) > kClear && f - std::floor(f) < 1 - kClear;
        };
        const int first = cover.y0, last = cover.y1 - 1, rows = last - first + 1;
        const double d0 = cover.Down(axis, first), d1 = cover.Down(axis, last);
        if (rows >= 2 && d0 > kClear && d0 < 1 - kClear && d1 > kClear && d1 < 1 - kClear) {
            const double va = v0 + d0 * vStep, vb = v0 + d1 * vStep;
            const int ty0 = static_cast<int>(std::floor(va)),
                      ty1 = static_cast<int>(std::floor(vb));
            // For 50 rows over 50 texels, va = 0.5 and vb = 49.5 give texel rows 0 and 49, and 49
            // is rows - 1, so each row moves on by one. Both ends must also lie inside the
            // picture, because the slower way clamps rows and this one doesn't.
            if (clear(va) && clear(vb) && std::abs(ty1 - ty0) == rows - 1 &&
                std::min(ty0, ty1) >= 0 && std::max(ty0, ty1) < layer.height) {
                runs_.push_back({first, rows, x0, x1, tx, dir, ty0, ty1 > ty0 ? 1 : -1});
                layer.runs = 1;
                return true;
            }
        }
        // Near an edge or a whole number each row is worked out by itself, and Extend joins them
        // into runs again.
        for (int y = first; y <= last; ++y) {
            const double d = cover.Down(axis, y);
            if (d < 0 || d >= 1) continue;
            const double at = v0 + d * vStep;
            // The cast cuts towards zero, so one is taken off when that went up: -0.5 becomes 0
            // and then -1, as floor would give.
            int ty = static_cast<int>(at);
            ty -= ty > at;
            Extend(layer, y, x0, x1, tx, dir, std::clamp(ty, 0, layer.height - 1));
        }
        return true;
    }
    // Here the columns and the first texel may change from row to row, so each row is limited and
    // checked against the bounds by itself.
    for (int y = cover.y0; y < cover.y1; ++y) {
        if (!cover.Row(y, x0, x1)) continue;
        if (!Contains(bounds, x0, x1, y, y + 1)) return false;
        int tx;
        double v;
        if (!texels(y, tx, v)) return false;
        const int ty = std::clamp(static_cast<int>(std::floor(v)), 0, layer.height - 1);
        Extend(layer, y, x0, x1, tx, dir, ty);
    }
    return true;
}

// Joins a row to the layer's last run if it follows directly below with the same columns and the
// texel row goes on by the same step. Texel rows 5, 6, 7 make one run, while 5, 5 make two. The
// test on layer.runs keeps a layer from growing the run of the one before it.
void GroupPictures::Extend(Layer& layer, int y, int x0, int x1, int tx, int dir, int ty) {
    if (layer.runs > 0) {
        Run& run = runs_.back();
        // A run of one row has no direction yet, so its second row decides between 1 and -1.
        const int step = run.rows == 1 ? ty - run.ty : run.step;
        if (run.y + run.rows == y && run.x0 == x0 && run.x1 == x1 && run.tx == tx &&
            (step == 1 || step == -1) && run.ty + step * run.rows == ty) {
            run.step = step;
            ++run.rows;
            return;
        }
    }
    runs_.push_back({y, 1, x0, x1, tx, dir, ty, 1});
    ++layer.runs;
}

// Makes the key from what each covering layer shows and from its columns within the group. Where
// the group stands in the window is left out, and so are the texel rows, which FindRows handles,
// so a group that merely moves finds its entry again.
bool GroupPictures::BuildKey() {
    // Each covering layer keeps its columns on every row (the key says so once).
    int x0 = std::numeric_limits<int>::max(), x1 = std::numeric_limits<int>::min();
    int y0 = x0, y1 = x1;
    active_.clear();
    for (size_t i = 0; i < layers_.size(); ++i) {
        const Layer& l = layers_[i];
        // A layer that covers no pixel must not make the key differ.
        if (l.runs == 0) continue;
        const Run& head = runs_[l.firstRun];
        for (size_t k = l.firstRun; k < l.firstRun + l.runs; ++k) {
            const Run& r = runs_[k];
            // The key and ComposeRow take a layer's columns from its first run alone, so a layer
            // whose columns change can't be kept.
            if (r.x0 != head.x0 || r.x1 != head.x1 || r.tx != head.tx) return false;
            y0 = std::min(y0, r.y);
            y1 = std::max(y1, r.y + r.rows);
        }
        x0 = std::min(x0, head.x0);
        x1 = std::max(x1, head.x1);
        active_.push_back(i);
    }
    // FindRows and ComposeRow use arrays of kMaxLayers on the stack, so a larger group must stop
    // here.
    if (active_.empty() || active_.size() > kMaxLayers) return false;
    // Columns are stored relative to the leftmost one: a layer at 120 in a group starting at 100
    // is kept as 20, and still is when both move on by 40.
    originX_ = x0;
    originY_ = y0;
    width_ = x1 - x0;
    height_ = y1 - y0;
    key_.clear();
    key_.push_back(width_);
    for (size_t i : active_) {
        const Layer& l = layers_[i];
        const Run& head = runs_[l.firstRun];
        // The picture's address stands for the picture and goes into the key as two 32-bit halves.
        uint64_t p = 0;
        static_assert(sizeof(p) >= sizeof(l.picture));
        std::memcpy(&p, &l.picture, sizeof(l.picture));
        key_.insert(key_.end(),
                    {int32_t(p), int32_t(p >> 32), l.width, l.height, int32_t(l.color.Packed()),
                     head.x0 - originX_, head.x1 - originX_, head.tx, head.dir});
    }
    uint64_t h = key_.size();
    for (int32_t v : key_)
        h = Mix(h, uint32_t(v));
    hash_ = h;
    return true;
}

// Fills rowOf_ with the composed row for each window row. A row is known by the texel row that
// each layer shows on it, so rows that come back, as when parts scroll, are found and not made
// again. False means that a row couldn't be composed.
bool GroupPictures::FindRows(Drawer& d, Entry& entry) {
    haveCopies_ = false;
    // The value -1 stays on rows that no layer touches, and Blend steps over them.
    rowOf_.assign(static_cast<size_t>(height_), -1);
    const size_t n = active_.size();
    // Per layer, the run that reaches the row (the runs go down the rows in order).
    size_t at[kMaxLayers];
    for (size_t k = 0; k < n; ++k)
        at[k] = layers_[active_[k]].firstRun;
    int32_t rowKey[kMaxLayers];
    int last = -1;
    for (int r = 0; r < height_; ++r) {
        const int y = originY_ + r;
        bool any = false;
        for (size_t k = 0; k < n; ++k) {
            const Layer& l = layers_[active_[k]];
            const size_t end = l.firstRun + l.runs;
            while (at[k] < end && runs_[at[k]].y + runs_[at[k]].rows <= y)
                ++at[k];
            // Texel rows are never negative, so -1 can mark a layer that isn't on this row.
            rowKey[k] = -1;
            if (at[k] < end && runs_[at[k]].y <= y) {
                const Run& run = runs_[at[k]];
                rowKey[k] = run.ty + run.step * (y - run.y);
                any = true;
            }
        }
        if (!any) continue;
        // Most rows follow the one before; the rest are looked up, or made.
        const int next = last + 1;
        const size_t rows = entry.rowKeys.size() / n;
        int index = -1;
        auto same = [&](size_t row) {
            const int32_t* kept = entry.rowKeys.data() + row * n;
            for (size_t k = 0; k < n; ++k)
                if (kept[k] != rowKey[k]) return false;
            return true;
        };
        // The guess costs a single comparison and hits on each row while a picture stays in the
        // order it was composed in. The hash is worked out only when the guess fails.
        if (static_cast<size_t>(next) < rows && same(static_cast<size_t>(next))) index = next;
        uint64_t h = 0;
        if (index < 0) {
            h = n;
            for (size_t k = 0; k < n; ++k)
                h = Mix(h, uint32_t(rowKey[k]));
            auto found = entry.rowIndex.find(h);
            if (found != entry.rowIndex.end() && same(static_cast<size_t>(found->second)))
                index = found->second;
        }
        // Rows already composed stay in the entry when a later one fails, and a later frame can
        // use them.
        if (index < 0 && (index = ComposeRow(d, entry, rowKey, h)) < 0) return false;
        rowOf_[static_cast<size_t>(r)] = index;
        last = index;
    }
    return true;
}

// Blends the layers' texel rows into a new row of the entry and returns its index, or -1 when it
// can't. The failing returns all come before anything is added to slots and rowKeys, so the two
// keep the same number of rows.
int GroupPictures::ComposeRow(Drawer& d, Entry& entry, const int32_t* rowKey, uint64_t hash) {
    const size_t n = active_.size();
    const int w = entry.width, index = static_cast<int>(entry.slots.size());
    // One entry may take up to a quarter of the whole budget. A new block is counted in even if
    // the row would still fit the last one.
    if (entry.bytes() + static_cast<size_t>(w) * kBlockRows * sizeof(uint32_t) > maxBytes_ / 4)
        return -1;
    if (!haveCopies_) {
        // The copies the layered draw blends; asked twice, so that one made for a later layer
        // cannot have pushed out an earlier one's.
        const PremulImage* again[kMaxLayers];
        for (const PremulImage** round : {copies_, again})
            for (size_t k = 0; k < n; ++k) {
                const Layer& l = layers_[active_[k]];
                // The same copies as in BlendQuads, with one difference: where that falls back to
                // the colour-only copy for a fade that isn't ready, this gives up and leaves the
                // frame to the layered draw.
                round[k] = l.color.a < 255
                               ? d.scaled_.Faded(*l.picture, l.width, l.height, l.color, d.frame_)
                               : d.scaled_.Scaled(*l.picture, l.width, l.height, l.color, d.frame_);
                if (!round[k] || round[k]->width != l.width || round[k]->height != l.height)
                    return -1;
            }
        for (size_t k = 0; k < n; ++k)
            if (copies_[k] != again[k]) return -1;
        haveCopies_ = true;
    }
    int local = kBlockRows;
    if (!entry.blocks.empty()) {
        const Block& tail = *entry.blocks.back();
        // If the last block was blended from in this frame, new rows begin after the part those
        // blends look at, so that part stays unchanged until the frame is over.
        local = tail.read == d.frame_ ? std::max(tail.used, tail.readEnd) : tail.used;
    }
    if (local >= kBlockRows) {
        // A slot holds the block number above its low 8 bits and the row inside the block in them,
        // so block 3, row 5 is 3 * 256 + 5 = 773. The number of blocks has to fit the remaining 24
        // bits.
        if (entry.blocks.size() >= (1u << 24)) return -1;
        auto block = std::make_unique<Block>();
        block->image.width = w;
        block->image.height = kBlockRows;
        block->image.pixels.assign(static_cast<size_t>(w) * kBlockRows, 0);
        block->image.rowExtents.assign(static_cast<size_t>(kBlockRows) * 2, 0);
        entry.blocks.push_back(std::move(block));
        local = 0;
    }
    Block& block = *entry.blocks.back();
    block.used = local + 1;
    uint32_t* row = block.image.pixels.data() + static_cast<size_t>(w) * local;
    // A surface of a single row, laid over the new row in the block. The block was filled with
    // zeros, so the first layer blends onto clear pixels.
    const SoftSurface surface{row, w, 1, w};
    const PixelRect all{0, 0, w, 1};
    // Each layer's texel row again through the surface's own loops, on whole pixels.
    for (size_t k = 0; k < n; ++k) {
        if (rowKey[k] < 0) continue;
        const Run& r = runs_[layers_[active_[k]].firstRun];
        const float span = static_cast<float>(r.x1 - r.x0);
        // A mirrored run starts at the far side of its first texel: with tx = 9 and a span of 10,
        // u runs from 10 down to 0, and the first pixel centre falls at 9.5, in texel 9.
        const SoftQuad quad{
            {static_cast<float>(r.x0 - originX_), 0},
            {span, 0},
            {0, 1},
            {static_cast<float>(r.dir > 0 ? r.tx : r.tx + 1), static_cast<float>(rowKey[k])},
            {span * static_cast<float>(r.dir), 0},
            {0, 1}};
        SoftBlend(surface, all, quad, *copies_[k], Color32(255, 255, 255, 255));
    }
    // Finds the first and the end column of what isn't fully clear. A row with nothing in it gets
    // both set to the width, an empty range.
    int first = 0, end = w;
    while (first < end && row[first] == 0)
        ++first;
    while (end > first && row[end - 1] == 0)
        --end;
    block.image.rowExtents[static_cast<size_t>(local) * 2] = static_cast<uint16_t>(first);
    block.image.rowExtents[static_cast<size_t>(local) * 2 + 1] = static_cast<uint16_t>(end);
    entry.slots.push_back(static_cast<uint32_t>(entry.blocks.size() - 1) << 8 |
                          static_cast<uint32_t>(local));
    entry.rowKeys.insert(entry.rowKeys.end(), rowKey, rowKey + n);
    if (hash == 0) {
        hash = n;
        for (size_t k = 0; k < n; ++k)
            hash = Mix(hash, uint32_t(rowKey[k]));
    }
    // If two rows share a hash, the newer takes the place. The older can still be reached through
    // the guess in FindRows.
    entry.rowIndex[hash] = index;
    ++rowsComposed_;
    return index;
}

// Puts the composed rows on the surface at the group's present place. They hold premultiplied
// pixels with colour and fade already in, so the tint is plain white.
void GroupPictures::Blend(Drawer& d, const Entry& entry) {
    SDL_RenderFlush(d.renderer_);  // whatever the renderer still holds goes under it
    const float w = static_cast<float>(entry.width);
    // Rows whose composed rows follow each other in one block blend as one quad.
    for (int r = 0; r < height_;) {
        const int index = rowOf_[static_cast<size_t>(r)];
        if (index < 0) {
            ++r;
            continue;
        }
        const uint32_t slot = entry.slots[static_cast<size_t>(index)];
        int k = 1;
        while (r + k < height_ && rowOf_[static_cast<size_t>(r + k)] == index + k &&
               entry.slots[static_cast<size_t>(index + k)] == slot + static_cast<uint32_t>(k))
            ++k;
        Block& block = *entry.blocks[slot >> 8];
        // readEnd belongs to one frame, so it starts again when the block is first read in a new
        // one.
        if (block.read != d.frame_) block.readEnd = 0;
        block.read = d.frame_;
        // The loops look at the rows' extents two rows either side.
        block.readEnd = std::max(block.readEnd, static_cast<int>(slot & 255) + k + 3);
        const float rows = static_cast<float>(k);
        SoftBlend(d.soft_, d.clip_,
                  {{static_cast<float>(originX_), static_cast<float>(originY_ + r)},
                   {w, 0},
                   {0, rows},
                   {0, static_cast<float>(slot & 255)},
                   {w, 0},
                   {0, rows}},
                  block.image, Color32(255, 255, 255, 255));
        r += k;
    }
    // The whole group counts as one image, however many layers went into it.
    ++d.imagesDrawn_;
}

// Takes an entry out of the index and the byte count at once. During a frame its pixels are only
// moved to dropped_, since blends of this frame may still refer to them; Sweep frees them later.
void GroupPictures::Drop(List::iterator it, bool duringFrame) {
    bytes_ -= it->bytes();
    index_.erase(it->hash);
    if (duringFrame)
        dropped_.splice(dropped_.end(), entries_, it);
    else
        entries_.erase(it);
}

// Called at the end of each Draw. The dropped entries are freed every time, but the search for
// idle ones runs only once in kSweepEvery frames.
void GroupPictures::Sweep(int64_t frame) {
    dropped_.clear();  // the frame's blends are done
    if (frame - swept_ < kSweepEvery) return;
    swept_ = frame;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before Drop, which erases the entry that it points to.
        const auto next = std::next(it);
        // An entry still waiting to settle has its age counted from when it was last asked for, so
        // keys seen once go away as well.
        if (frame - std::max(it->used, it->asked) > idleFrames) Drop(it, false);
        it = next;
    }
}

// Drops from the back, where the entries unused for longest are. It runs in the middle of a frame,
// so Drop is told to keep their pixels until Sweep.
void GroupPictures::Trim() {
    // The most recent entry (the one in hand) always stays.
    while ((bytes_ > maxBytes_ || entries_.size() > kMaxEntries) && entries_.size() > 1)
        Drop(std::prev(entries_.end()), true);
}

}  // namespace engine
