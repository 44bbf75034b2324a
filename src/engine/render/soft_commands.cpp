#include "engine/render/soft_commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/band_pool.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr size_t kCapacity = 8192;    // commands a stretch holds (a crowded frame has ~1,500)
constexpr size_t kPublishEvery = 32;  // commands handed to the workers at a time

// The rows and columns of `clip` the quad's corners can reach, loosely (whole pixels around
// them): only for weighing the bands and skipping bands a quad misses, never for cutting what
// is drawn.
PixelRect Reach(const PixelRect& clip, const SoftQuad& q) {
    const CornerBox box(q.origin, q.edgeS, q.edgeT);
    if (!box.finite()) return clip;
    auto at = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    const int ix0 = at(std::floor(box.x0)), iy0 = at(std::floor(box.y0));
    return clip.Intersect(
        {ix0, iy0, at(std::ceil(box.x1)) - ix0 + 1, at(std::ceil(box.y1)) - iy0 + 1});
}

}  // namespace

SoftCommands::SoftCommands() {
    piece_ = [this](int band) { Band(band); };
}

SoftCommands::~SoftCommands() {
    Run();
}

void SoftCommands::Attach(const SoftSurface& target, BandPool* pool) {
    if (!commands_.empty()) return;
    target_ = target;
    pool_ = pool;
}

void SoftCommands::Fill(const PixelRect& clip, const SoftQuad& quad, Color32 color) {
    Add(clip, quad, nullptr, color);
}

void SoftCommands::Blend(const PixelRect& clip, const SoftQuad& quad, const PremulImage& image,
                         Color32 tint) {
    Add(clip, quad, &image, tint);
}

void SoftCommands::Add(const PixelRect& clip, const SoftQuad& quad, const PremulImage* image,
                       Color32 c) {
    if (clip.empty() || !target_.pixels) return;
    if (!pool_ || pool_->workers() < 2) {
        // Alone: straight into the surface, nothing to keep alive.
        if (image)
            SoftBlend(target_, clip, quad, *image, c);
        else
            SoftFill(target_, clip, quad, c);
        return;
    }
    if (commands_.empty()) commands_.reserve(kCapacity);  // once, and only when shared
    if (commands_.size() == commands_.capacity()) Run();  // full: this much, then on afresh
    const PixelRect reach = Reach(clip, quad);
    pixels_ += int64_t(reach.w) * reach.h;
    commands_.push_back({clip, reach, quad, image, c});
    if (sharing_) {
        if (commands_.size() - published_ >= kPublishEvery) Publish();
    } else if (pixels_ >= kShareFrom) {
        StartSharing();
    }
}

void SoftCommands::StartSharing() {
    const int pieces = pool_->workers();
    if (history_.size() <= stretch_) history_.resize(stretch_ + 1);
    History& h = history_[stretch_];
    if (h.share <= 0) h.share = 1.0 / pieces;
    // The last frame's rows when there are any: the commands so far are only the first few.
    edges_ = Split(
        h.rows.size() == static_cast<size_t>(target_.height) ? h.rows : RowWeights(target_.height),
        pieces, h.share);
    closed_.store(false);
    published_.store(0);
    sharing_ = true;
    pool_->Start(pieces, piece_);
    Publish();
}

void SoftCommands::Publish() {
    published_.store(commands_.size());
    // A worker that went to sleep is woken; one about to sleep sees the count first (both
    // sides order their store before their load).
    if (sleepers_.load() > 0) {
        { std::lock_guard<std::mutex> lock(mutex_); }
        more_.notify_all();
    }
}

void SoftCommands::Band(int band) {
    const int y0 = edges_[static_cast<size_t>(band)], y1 = edges_[static_cast<size_t>(band) + 1];
    size_t done = 0;
    for (;;) {
        const bool closed = closed_.load();  // before the count: once closed, the count is final
        const size_t upto = published_.load();
        if (upto > done) {
            RunRows(done, upto, y0, y1);
            done = upto;
            continue;
        }
        if (closed) return;
        // The next few commands usually come within microseconds: a short wait on the count
        // before sleeping, only inside a stretch (between stretches the pool sleeps).
        bool more = false;
        const int spins = pool_->ownCpus() ? 2000 : 0;
        for (int i = 0; i < spins && !more; ++i) {
#if defined(__SSE2__)
            _mm_pause();
#endif
            more = published_.load(std::memory_order_relaxed) > done ||
                   closed_.load(std::memory_order_relaxed);
        }
        if (more) continue;
        std::unique_lock<std::mutex> lock(mutex_);
        sleepers_.fetch_add(1);
        more_.wait(lock, [&] { return published_.load() > done || closed_.load(); });
        sleepers_.fetch_sub(1);
    }
}

void SoftCommands::RunRows(size_t from, size_t to, int y0, int y1) const {
    if (y0 >= y1) return;
    const PixelRect band{0, y0, target_.width, y1 - y0};
    const Command* commands = commands_.data();
    for (size_t i = from; i < to; ++i) {
        const Command& c = commands[i];
        if (c.reach.y >= y1 || c.reach.y + c.reach.h <= y0) continue;  // no pixel in the band
        const PixelRect clip = c.clip.Intersect(band);
        if (clip.empty()) continue;
        if (c.image)
            SoftBlend(target_, clip, c.quad, *c.image, c.color);
        else
            SoftFill(target_, clip, c.quad, c.color);
    }
}

std::vector<int64_t> SoftCommands::RowWeights(int height) const {
    // Per row, the columns the commands reach, plus a little for each command's set-up.
    std::vector<int64_t> rows(static_cast<size_t>(std::max(height, 0)) + 1, 0);
    for (const Command& c : commands_) {
        const int top = std::clamp(c.reach.y, 0, height);
        const int bottom = std::clamp(c.reach.y + c.reach.h, top, height);
        rows[static_cast<size_t>(top)] += c.reach.w + 16;
        rows[static_cast<size_t>(bottom)] -= c.reach.w + 16;
    }
    int64_t running = 0;
    for (int y = 0; y < height; ++y) {
        running += rows[static_cast<size_t>(y)];
        rows[static_cast<size_t>(y)] = running + 1;  // every row costs something
    }
    rows.pop_back();
    return rows;
}

std::vector<int> SoftCommands::Split(const std::vector<int64_t>& rows, int pieces,
                                     double firstShare) {
    pieces = std::max(pieces, 1);
    const int height = static_cast<int>(rows.size());
    std::vector<int> edges(static_cast<size_t>(pieces) + 1, height);
    edges[0] = 0;
    double total = 0;
    for (int64_t r : rows)
        total += static_cast<double>(r);
    // Band 0 takes `firstShare` of the work, the others equal pieces of the rest.
    const double rest = pieces > 1 ? (1 - firstShare) / (pieces - 1) : 0;
    double sum = 0;
    int band = 1;
    for (int y = 0; y < height && band < pieces; ++y) {
        sum += static_cast<double>(rows[static_cast<size_t>(y)]);
        while (band < pieces && sum >= total * (firstShare + rest * (band - 1)))
            edges[static_cast<size_t>(band++)] = y + 1;
    }
    return edges;
}

std::vector<int> SoftCommands::Bands(int height, int pieces) const {
    return Split(RowWeights(height), pieces, 1.0 / std::max(pieces, 1));
}

bool SoftCommands::Run() {
    if (commands_.empty()) return false;
    const bool shared = sharing_;
    if (sharing_) {
        published_.store(commands_.size());
        closed_.store(true);
        { std::lock_guard<std::mutex> lock(mutex_); }
        more_.notify_all();
        using Clock = std::chrono::steady_clock;
        RunRows(0, commands_.size(), edges_[0], edges_[1]);
        const Clock::time_point waitFrom = Clock::now();
        pool_->Wait();
        const double waited =
            std::chrono::duration<double, std::milli>(Clock::now() - waitFrom).count();
        // The caller's band grows while it waits for the others, shrinks while they wait for
        // it (they had finished when it came): where both finish together.
        History& h = history_[stretch_];
        const double most = 1.5 / pool_->workers();
        h.share = std::clamp(h.share + (waited > 0.02 ? 0.01 : -0.01), 0.02, most);
        sharing_ = false;
    }
    if (history_.size() <= stretch_) history_.resize(stretch_ + 1);
    history_[stretch_].rows = RowWeights(target_.height);
    if (!shared) RunRows(0, commands_.size(), 0, target_.height);
    ++stretch_;
    commands_.clear();
    pixels_ = 0;
    return shared;
}

}  // namespace engine
