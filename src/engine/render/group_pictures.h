#pragma once
// The drawer's copies of `CachedGroup` subtrees, each composed once into a premultiplied picture
// and blended in one go while the subtree draws the same. A group's key is what its images would
// put on the surface: each image's picture, drawn size and tint, and which of its texels land on
// which pixels, relative to the group's first pixel; so a token moving across the screen keeps
// its copy, while the sub-pixel phase that changes how its layers meet picks another (a few
// for a token of whole pixels, a few hundred for one whose layers skip a texel row somewhere
// along it). Like the drawn-size copies, a group is only composed once its key is asked for
// in two frames running; a tint or size that changes every frame (a hit flash, a bounce) keeps
// drawing layered. Copies unused for a while, and the least recently used past
// the byte bound, are dropped.
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/soft_blit.h"

namespace engine {

class CachedGroup;
class Drawer;
class Image;
class Node;
struct Picture;

class GroupPictures {
  public:
    static inline size_t defaultMaxBytes = size_t(8) << 20;
    // A copy not drawn for this many frames goes.
    static inline int64_t idleFrames = 240;

    explicit GroupPictures(size_t maxBytes = defaultMaxBytes) : maxBytes_(maxBytes) {}

    // Draws the group's leading children of `node` (whose world transform is `world`) as one
    // picture, reporting their images to the drawer's `onDrawn` in drawing order, and returns
    // how many children that covered; 0 when they must be drawn layered this frame.
    int Draw(Drawer& drawer, const CachedGroup& group, Node& node, const Affine2& world,
             float alpha);

    // Drops the copies left unused for `idleFrames` (looked at every few frames).
    void Sweep(int64_t frame);

    size_t bytes() const { return bytes_; }
    size_t count() const { return entries_.size(); }  // composed and waiting keys alike
    int64_t composed() const { return composed_; }    // pictures made so far

  private:
    // One quad of one image, in window pixels, its texels in the drawn-size copy's pixels.
    struct Layer {
        const Picture* picture;
        int width, height;  // the copy's size
        Color32 color;
        SoftQuad quad;
        size_t firstRun, runs;
    };
    // Consecutive rows that copy a straight run of texels each (from column tx, `dir` a pixel),
    // from source row ty, `step` rows further per row.
    struct Run {
        int y, rows, x0, x1, tx, dir, ty, step;
    };
    struct Entry {
        uint64_t hash = 0;
        std::vector<int32_t> key;
        PremulImage image;  // empty while the key waits for a second frame
        int x = 0, y = 0;   // its top-left pixel relative to the group's first
        int64_t asked = -1, used = -1;
    };
    using List = std::list<Entry>;

    bool Gather(Drawer& d, Node& node, const Affine2& parentWorld);
    bool GatherImage(Drawer& d, Image& image, const Affine2& world);
    bool AddRuns(const PixelRect& bounds, Layer& layer);
    void Extend(Layer& layer, int y, int x0, int x1, int tx, int dir, int ty);
    void BuildKey();
    bool Compose(Drawer& d, Entry& entry);
    void Blend(Drawer& d, const Entry& entry);
    void Trim();

    size_t maxBytes_;
    size_t bytes_ = 0;
    int64_t composed_ = 0;
    int64_t swept_ = 0;
    List entries_;  // most recently used first
    std::unordered_map<uint64_t, List::iterator> index_;
    // Scratch of the group being drawn.
    std::vector<Layer> layers_;
    std::vector<Run> runs_;
    std::vector<const Node*> drawn_;
    std::vector<int32_t> key_;
    uint64_t hash_ = 0;
    int originX_ = 0, originY_ = 0;
};

}  // namespace engine
