#pragma once
// The software surface's blends of one stretch of a frame, kept in drawing order and run
// later in horizontal bands, one band per worker. Every band runs every command in order with
// its clip cut to the band's rows; a quad's pixels in a row do not depend on which rows the clip
// lets through, so each pixel gets the same operations in the same order as one pass over the
// whole surface would give it, and the same bytes.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/soft_blit.h"

namespace engine {

class BandPool;

class SoftCommands {
  public:
    // A flat quad in `color` (straight alpha), as SoftFill draws it.
    void Fill(const PixelRect& clip, const SoftQuad& quad, Color32 color);
    // `image` tinted, as SoftBlend draws it. The image is read when the commands run: it must
    // stay alive and unchanged until then.
    void Blend(const PixelRect& clip, const SoftQuad& quad, const PremulImage& image, Color32 tint);

    bool empty() const { return commands_.empty(); }
    size_t size() const { return commands_.size(); }

    // Runs every command into `target` and forgets them: in bands over `pool`'s workers when
    // the stretch has pixels enough to share (then true), else on the calling thread.
    bool Run(const SoftSurface& target, BandPool* pool);
    // The same on the calling thread, only the rows [y0, y1).
    void RunRows(const SoftSurface& target, int y0, int y1) const;
    void Clear() { commands_.clear(); }

    // Splits the rows [0, height) into `parts` bands of about equal work (the pixels the
    // commands' boxes cover in each row): band i is rows [edges[i], edges[i + 1]).
    std::vector<int> Bands(int height, int parts) const;

    // A stretch covering fewer pixels than this runs on the calling thread: waking the workers
    // costs more than they would save.
    static constexpr int64_t kShareFrom = 24 * 1024;

  private:
    struct Command {
        PixelRect clip;
        PixelRect reach;  // the part of the clip the quad's box covers, for weighing bands
        SoftQuad quad;
        const PremulImage* image = nullptr;  // null: a flat fill
        Color32 color;
    };
    void Add(const PixelRect& clip, const SoftQuad& quad, const PremulImage* image, Color32 c);

    std::vector<Command> commands_;
    int64_t pixels_ = 0;  // the boxes' area, for deciding whether to share
};

}  // namespace engine
