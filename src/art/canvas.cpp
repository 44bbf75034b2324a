/*
 * Pixel operations on coverage masks and on the canvas they are painted to. A mask is a rectangle
 * placed at x0, y0: At takes coordinates inside it, while Get takes canvas coordinates, so masks
 * of different extents can be combined. Canvas pixels hold colour already multiplied by alpha;
 * Fill multiplies it in, Composite and Erase work on that form, and Get and ToPicture divide it
 * out again.
 */
#include "art/canvas.h"

#include <cmath>

namespace art {

namespace {
// One box-blur pass of radius r over `n` samples spaced `stride` apart, in place.
void BoxPass(float* v, int n, int stride, int r, std::vector<float>& tmp) {
    // Results go to tmp first because the running sum still subtracts original values behind the
    // current sample. Samples past the ends count as zero: with r = 1, the values 3, 0, 0 become
    // 1, 1, 0.
    tmp.assign(size_t(n), 0.f);
    float sum = 0, inv = 1.f / float(2 * r + 1);
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && i < n) sum += v[size_t(i) * stride];
    for (int i = 0; i < n; ++i) {
        tmp[size_t(i)] = sum * inv;
        int add = i + r + 1, sub = i - r;
        if (add < n) sum += v[size_t(add) * stride];
        if (sub >= 0) sum -= v[size_t(sub) * stride];
    }
    for (int i = 0; i < n; ++i)
        v[size_t(i) * stride] = tmp[size_t(i)];
}
}  // namespace

void Mask::Blur(int radius) {
    if (radius <= 0 || Empty()) return;
    // The mask grows by radius on each side so that the blur has room to spread; x0 and y0 move
    // with it, which keeps the shape in place.
    Mask big(x0 - radius, y0 - radius, w + 2 * radius, h + 2 * radius);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            big.At(x + radius, y + radius) = At(x, y);
    std::vector<float> tmp;
    int r = std::max(1, (radius + 1) / 2);
    // Three box passes in a row come close to a Gaussian. Radius 4 gives r = 2, so each pass
    // averages 5 samples.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < big.h; ++y)
            BoxPass(&big.a[size_t(y) * big.w], big.w, 1, r, tmp);
        for (int x = 0; x < big.w; ++x)
            BoxPass(&big.a[size_t(x)], big.h, big.w, r, tmp);
    }
    *this = std::move(big);
}

// Pixel centres lie at half coordinates: x = 3.5 reads column 3 alone, and x = 4 mixes columns 3
// and 4 equally.
float Mask::Sample(float x, float y) const {
    float fx = x - 0.5f, fy = y - 0.5f;
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    float tx = fx - float(ix), ty = fy - float(iy);
    return Get(ix, iy) * (1 - tx) * (1 - ty) + Get(ix + 1, iy) * tx * (1 - ty) +
           Get(ix, iy + 1) * (1 - tx) * ty + Get(ix + 1, iy + 1) * tx * ty;
}

// Scales about c, which stays fixed. Each target pixel is mapped back to the source, so enlarging
// leaves no holes: with c.x = 0 and sx = 2, target column 20 reads the source at 20.5 / 2 = 10.25.
Mask Mask::Scaled(Vec2 c, float sx, float sy) const {
    if (Empty() || sx <= 0 || sy <= 0) return {};
    float ax = c.x + (float(x0) - c.x) * sx, ay = c.y + (float(y0) - c.y) * sy;
    float bx = c.x + (float(x0 + w) - c.x) * sx, by = c.y + (float(y0 + h) - c.y) * sy;
    int nx0 = int(std::floor(ax)) - 1, ny0 = int(std::floor(ay)) - 1;
    Mask m(nx0, ny0, int(std::ceil(bx)) - nx0 + 1, int(std::ceil(by)) - ny0 + 1);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float px = (float(x + nx0) + 0.5f - c.x) / sx + c.x;
            float py = (float(y + ny0) + 0.5f - c.y) / sy + c.y;
            m.At(x, y) = Sample(px, py);
        }
    return m;
}

// Takes the larger coverage, not the sum, so overlapping shapes do not get denser where they meet.
Mask Mask::Union(const Mask& p, const Mask& q) {
    if (p.Empty()) return q;
    if (q.Empty()) return p;
    int xa = std::min(p.x0, q.x0), ya = std::min(p.y0, q.y0);
    int xb = std::max(p.x0 + p.w, q.x0 + q.w), yb = std::max(p.y0 + p.h, q.y0 + q.h);
    Mask m(xa, ya, xb - xa, yb - ya);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            m.At(x, y) = std::max(p.Get(x + xa, y + ya), q.Get(x + xa, y + ya));
    return m;
}

void Mask::Intersect(const Mask& keep) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            At(x, y) *= keep.Get(x + x0, y + y0);
}

void Mask::Subtract(const Mask& cut) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            At(x, y) *= 1 - cut.Get(x + x0, y + y0);
}

void Canvas::Paint(const Mask& m, Color c, float opacity) {
    PaintShaded(
        m, [&](int, int) { return c; }, opacity);
}

// Both canvases are aligned at their top left corner, and just the common area is touched. The
// clip scales the source colour and alpha alike: alpha 0.5 under a clip of 0.5 leaves 0.75 of what
// lies below.
void Canvas::Composite(const Canvas& top, const Mask* clip) {
    int w = std::min(w_, top.w_), h = std::min(h_, top.h_);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color s = top.px_[size_t(y) * top.w_ + x];
            float k = clip ? clip->Get(x, y) : 1.f;
            if (s.a <= 0 || k <= 0) continue;
            Color& d = px_[size_t(y) * w_ + x];
            float inv = 1 - s.a * k;
            d = {s.r * k + d.r * inv, s.g * k + d.g * inv, s.b * k + d.b * inv,
                 s.a * k + d.a * inv};
        }
}

void Canvas::Erase(const Mask& m, float amount) {
    // Cut to the overlap with the canvas, since a mask may stick out past its borders.
    int xa = std::max(m.x0, 0), xb = std::min(m.x0 + m.w, w_);
    int ya = std::max(m.y0, 0), yb = std::min(m.y0 + m.h, h_);
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            float keep = 1 - Clamp01(m.At(x - m.x0, y - m.y0) * amount);
            Color& d = px_[size_t(y) * w_ + x];
            // Scaling all four channels together lowers the alpha and leaves the colour that Get
            // returns unchanged.
            d = {d.r * keep, d.g * keep, d.b * keep, d.a * keep};
        }
}

void Canvas::Fill(Color c) {
    for (Color& d : px_)
        d = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

Color Canvas::Get(int x, int y) const {
    const Color& d = px_[size_t(y) * w_ + x];
    // Avoids dividing by an alpha of almost zero. The coordinates are not checked here, so they
    // must lie on the canvas.
    if (d.a <= 1e-6f) return {0, 0, 0, 0};
    return {d.r / d.a, d.g / d.a, d.b / d.a, d.a};
}

Picture Canvas::ToPicture() const {
    Picture p;
    p.width = w_;
    p.height = h_;
    p.pixels.resize(px_.size());
    auto byte = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255.f)); };
    for (size_t i = 0; i < px_.size(); ++i) {
        const Color& d = px_[i];
        uint32_t a = byte(d.a);
        // Tests the rounded byte, so an alpha below about 0.002 also counts as transparent, and
        // d.a is above zero for the division below.
        if (a == 0) {
            p.pixels[i] = 0;
            continue;
        }
        float inv = 1.f / d.a;
        // Red goes in the lowest byte and alpha in the highest.
        p.pixels[i] = byte(d.r * inv) | byte(d.g * inv) << 8 | byte(d.b * inv) << 16 | a << 24;
    }
    // Transparent pixels next to paint take its colour (alpha stays 0), so filtering the
    // picture when it is scaled blends towards the paint and not towards black.
    std::vector<uint32_t> out = p.pixels;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // Reads p.pixels and writes to out, so colour spreads one pixel from the paint and
            // does not run on from pixels filled in this pass.
            if (p.pixels[size_t(y) * w_ + x] >> 24) continue;
            float r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= w_ || yy >= h_) continue;
                    uint32_t q = p.pixels[size_t(yy) * w_ + xx];
                    // Neighbours count by their alpha: red 200 at alpha 255 beside red 0 at alpha
                    // 85 gives 51000 / 340 = 150.
                    float k = float(q >> 24);
                    if (k <= 0) continue;
                    r += k * float(q & 255);
                    g += k * float((q >> 8) & 255);
                    b += k * float((q >> 16) & 255);
                    n += k;
                }
            if (n > 0)
                out[size_t(y) * w_ + x] = uint32_t(std::lround(r / n)) |
                                          uint32_t(std::lround(g / n)) << 8 |
                                          uint32_t(std::lround(b / n)) << 16;
        }
    p.pixels = std::move(out);
    return p;
}

}  // namespace art
