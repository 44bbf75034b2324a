#include "engine/render/soft_commands.h"

#include <algorithm>
#include <cmath>

#include "engine/render/band_pool.h"

namespace engine {

namespace {

// The rows and columns of `clip` the quad's corners can reach, loosely (whole pixels around
// them): only for weighing the bands, never for cutting what is drawn.
PixelRect Reach(const PixelRect& clip, const SoftQuad& q) {
    const Vec2 corners[4] = {q.origin, q.origin + q.edgeS, q.origin + q.edgeT,
                             q.origin + q.edgeS + q.edgeT};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, double(c.x));
        x1 = std::max(x1, double(c.x));
        y0 = std::min(y0, double(c.y));
        y1 = std::max(y1, double(c.y));
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return clip;
    auto at = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    const int ix0 = at(std::floor(x0)), iy0 = at(std::floor(y0));
    return clip.Intersect({ix0, iy0, at(std::ceil(x1)) - ix0 + 1, at(std::ceil(y1)) - iy0 + 1});
}

}  // namespace

void SoftCommands::Fill(const PixelRect& clip, const SoftQuad& quad, Color32 color) {
    Add(clip, quad, nullptr, color);
}

void SoftCommands::Blend(const PixelRect& clip, const SoftQuad& quad, const PremulImage& image,
                         Color32 tint) {
    Add(clip, quad, &image, tint);
}

void SoftCommands::Add(const PixelRect& clip, const SoftQuad& quad, const PremulImage* image,
                       Color32 c) {
    if (clip.empty()) return;
    const PixelRect reach = Reach(clip, quad);
    pixels_ += int64_t(reach.w) * reach.h;
    commands_.push_back({clip, reach, quad, image, c});
}

void SoftCommands::RunRows(const SoftSurface& target, int y0, int y1) const {
    const PixelRect band{0, y0, target.width, y1 - y0};
    for (const Command& c : commands_) {
        if (c.reach.y >= y1 || c.reach.y + c.reach.h <= y0) continue;  // no pixel in the band
        const PixelRect clip = c.clip.Intersect(band);
        if (clip.empty()) continue;
        if (c.image)
            SoftBlend(target, clip, c.quad, *c.image, c.color);
        else
            SoftFill(target, clip, c.quad, c.color);
    }
}

std::vector<int> SoftCommands::Bands(int height, int parts) const {
    parts = std::max(parts, 1);
    std::vector<int> edges(static_cast<size_t>(parts) + 1, height);
    edges[0] = 0;
    if (height <= 0) return edges;
    // Per row, the columns the commands reach, plus a little for each command's set-up.
    std::vector<int64_t> rows(static_cast<size_t>(height) + 1, 0);
    for (const Command& c : commands_) {
        const int top = std::clamp(c.reach.y, 0, height);
        const int bottom = std::clamp(c.reach.y + c.reach.h, top, height);
        rows[static_cast<size_t>(top)] += c.reach.w + 16;
        rows[static_cast<size_t>(bottom)] -= c.reach.w + 16;
    }
    int64_t total = 0, running = 0;
    for (int y = 0; y < height; ++y) {
        running += rows[static_cast<size_t>(y)];
        rows[static_cast<size_t>(y)] = running + 1;  // every row costs something
        total += running + 1;
    }
    int64_t sum = 0;
    int band = 1;
    for (int y = 0; y < height && band < parts; ++y) {
        sum += rows[static_cast<size_t>(y)];
        while (band < parts && sum * parts >= total * band)
            edges[static_cast<size_t>(band++)] = y + 1;
    }
    return edges;
}

bool SoftCommands::Run(const SoftSurface& target, BandPool* pool) {
    if (commands_.empty()) return false;
    const int workers = pool ? pool->workers() : 1;
    const bool share = target.pixels && workers > 1 && pixels_ >= kShareFrom;
    if (share) {
        const std::vector<int> edges = Bands(target.height, workers);
        pool->Run(workers, [&](int i) {
            RunRows(target, edges[static_cast<size_t>(i)], edges[static_cast<size_t>(i) + 1]);
        });
    } else if (target.pixels) {
        RunRows(target, 0, target.height);
    }
    commands_.clear();
    pixels_ = 0;
    return share;
}

}  // namespace engine
