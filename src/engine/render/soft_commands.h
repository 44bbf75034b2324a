#pragma once
// The software surface's blends of one stretch of a frame, kept in drawing order and run in
// horizontal bands, one band per worker. Every band runs every command in order with its clip
// cut to the band's rows; a quad's pixels in a row do not depend on which rows the clip lets
// through, so each pixel gets the same operations in the same order as one pass over the whole
// surface would give it, and the same bytes.
//
// Once a stretch has pixels enough to share, the workers start on their bands while the caller
// is still queueing (they follow the queue as it grows); the caller runs the first band when
// the stretch ends. The bands are weighed by the rows the same stretch of the last frame
// covered, the caller's band made smaller by as much as it waited for the others last time.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/soft_blit.h"

namespace engine {

class BandPool;

class SoftCommands {
  public:
    SoftCommands();
    ~SoftCommands();
    SoftCommands(const SoftCommands&) = delete;
    SoftCommands& operator=(const SoftCommands&) = delete;

    // The surface the commands go to and the workers that share them; with none (or a pool of
    // one) every command goes straight into the surface as it comes. Only while the queue is
    // empty.
    void Attach(const SoftSurface& target, BandPool* pool);

    // A flat quad in `color` (straight alpha), as SoftFill draws it.
    void Fill(const PixelRect& clip, const SoftQuad& quad, Color32 color);
    // `image` tinted, as SoftBlend draws it. The image is read by the workers from now until
    // Run returns: it must stay alive and unchanged until then.
    void Blend(const PixelRect& clip, const SoftQuad& quad, const PremulImage& image, Color32 tint);

    bool empty() const { return commands_.empty(); }

    // Ends the stretch: every command is in the surface when it returns, and forgotten. True
    // when the stretch was shared out in bands.
    bool Run();
    // A frame begins: stretches are matched with the last frame's by their order.
    void NewFrame() { stretch_ = 0; }

    // Splits the rows [0, height) into `pieces` bands of about equal work (the pixels the
    // commands' boxes cover in each row): band i is rows [edges[i], edges[i + 1]).
    std::vector<int> Bands(int height, int pieces) const;

    // A stretch covering fewer pixels than this runs on the calling thread: waking the workers
    // costs more than they would save.
    static constexpr int64_t kShareFrom = 24 * 1024;

  private:
    struct Command {
        PixelRect clip;
        PixelRect reach;  // the piece of the clip the quad's box covers, for weighing bands
        SoftQuad quad;
        const PremulImage* image = nullptr;  // null: a flat fill
        Color32 color;
    };
    // What the same stretch of the last frame covered, and the caller's share of it.
    struct History {
        std::vector<int64_t> rows;
        double share = 0;
    };
    void Add(const PixelRect& clip, const SoftQuad& quad, const PremulImage* image, Color32 c);
    void StartSharing();
    void Publish();
    void Band(int band);  // a worker's piece: follows the queue until the stretch is closed
    void RunRows(size_t from, size_t to, int y0, int y1) const;
    std::vector<int64_t> RowWeights(int height) const;
    static std::vector<int> Split(const std::vector<int64_t>& rows, int pieces, double firstShare);

    SoftSurface target_;
    BandPool* pool_ = nullptr;
    // Reserved once and never grown while workers read it: a stretch that fills it ends there.
    std::vector<Command> commands_;
    int64_t pixels_ = 0;  // the boxes' area, for deciding whether to share
    bool sharing_ = false;
    std::vector<int> edges_;
    std::function<void(int)> piece_;
    size_t stretch_ = 0;
    std::vector<History> history_;

    std::mutex mutex_;
    std::condition_variable more_;
    std::atomic<size_t> published_{0};  // commands the workers may run
    std::atomic<bool> closed_{false};   // no more will come this stretch
    std::atomic<int> sleepers_{0};      // workers asleep on `more_`
};

}  // namespace engine
