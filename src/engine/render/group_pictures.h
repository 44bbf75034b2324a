#pragma once
// The drawer's copies of `CachedGroup` subtrees, blended in one go while the subtree draws the
// same. A group is keyed by its images (picture, drawn size, tint) and the columns each covers
// relative to the group's left pixel; what its rows show depends only on which texel row of
// each image lands on them, so the copy is kept row by row: each row composed once from its
// images' texel rows (a token whose layers are not whole pixels tall skips a texel row at a
// place that moves with its sub-pixel phase, so whole pictures per phase would run to hundreds
// a kind of token; their rows are nearly all shared). Rows met in order are kept in order, so
// a token blends in one quad or a few. Like the drawn-size copies, a group is only composed
// once its key is asked for in two frames running; a tint or size that changes every frame (a
// hit flash, a bounce) keeps drawing layered. Groups unused for a while, and the least
// recently used past the byte bound, are dropped.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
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
    int64_t composed() const { return composed_; }    // groups whose rows began to be made
    int64_t rowsComposed() const { return rowsComposed_; }

  private:
    static constexpr size_t kMaxLayers = 16;
    static constexpr int kBlockRows = 32;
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
    // A group's layers and where each meets the pixel grid across the rows; its composed rows,
    // each the layers' texel rows (one per layer, -1 for none) blended over transparent, kept
    // in the order first met, so a run of rows that follow each other blends in one go. The
    // rows live in blocks that never move, and a row is only added past what this frame's
    // blends read (with the margin the loops look at): a blend may be carried out after later
    // groups have added theirs.
    struct Block {
        PremulImage image;  // kBlockRows rows, those not yet made transparent
        int used = 0;
        int64_t read = -1;  // the last frame a blend read it
        int readEnd = 0;    // and the row past what it may have looked at
    };
    struct Entry {
        uint64_t hash = 0;
        std::vector<int32_t> key;
        int width = 0, layers = 0;
        std::vector<std::unique_ptr<Block>> blocks;
        std::vector<uint32_t> slots;   // per row: its block (above 8 bits) and row in it
        std::vector<int32_t> rowKeys;  // `layers` a row
        std::unordered_map<uint64_t, int> rowIndex;
        bool settled = false;  // seen in two frames running
        int64_t asked = -1, used = -1;
        size_t bytes() const {
            size_t b = rowKeys.size() * sizeof(int32_t) * 3 + slots.size() * sizeof(uint32_t);
            for (const auto& block : blocks)
                b += block->image.bytes();
            return b;
        }
    };
    using List = std::list<Entry>;

    bool Gather(Drawer& d, Node& node, const Affine2& parentWorld);
    bool GatherImage(Drawer& d, Image& image, const Affine2& world);
    bool AddRuns(const PixelRect& bounds, Layer& layer);
    void Extend(Layer& layer, int y, int x0, int x1, int tx, int dir, int ty);
    bool BuildKey();
    bool FindRows(Drawer& d, Entry& entry);
    int ComposeRow(Drawer& d, Entry& entry, const int32_t* rowKey, uint64_t hash);
    void Blend(Drawer& d, const Entry& entry);
    // Forgets a group; during a frame its rows are kept aside until the frame ends.
    void Drop(std::list<Entry>::iterator it, bool duringFrame);
    void Trim();

    size_t maxBytes_;
    size_t bytes_ = 0;
    int64_t composed_ = 0, rowsComposed_ = 0;
    int64_t swept_ = 0;
    List entries_;  // most recently used first
    List dropped_;  // dropped during this frame
    std::unordered_map<uint64_t, List::iterator> index_;
    // Scratch of the group being drawn.
    std::vector<Layer> layers_;
    std::vector<Run> runs_;
    std::vector<const Node*> drawn_;
    std::vector<int32_t> key_;
    uint64_t hash_ = 0;
    int originX_ = 0, originY_ = 0, width_ = 0, height_ = 0;
    std::vector<size_t> active_;  // the layers that cover any pixel
    std::vector<int32_t> rowOf_;  // per row of the group: its composed row, -1 for none
    const PremulImage* copies_[kMaxLayers] = {};  // the layers' copies, once a row needs them
    bool haveCopies_ = false;
};

}  // namespace engine
