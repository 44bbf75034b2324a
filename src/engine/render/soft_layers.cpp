/*
 * Stacks many layers of one colour into a 16-bit buffer of how much each surface pixel still lets
 * through, then blends that colour into the surface once. A picture is first turned into a
 * one-colour copy carrying its transmittance; adding a layer multiplies those bytes into the
 * buffer and widens the touched column range of each row. Flushing reads only the touched ranges,
 * blends them and puts them back to clear, so the next run starts without refilling the whole
 * buffer. The vector and scalar paths use the same rounding, so a pixel's result does not depend
 * on which one handles it.
 */
#include "engine/render/soft_layers.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/render/soft_spans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr uint16_t kClear = 65535;

// T times what a texel lets through (255 - alpha, widened to 65535 * (1 - alpha / 255)), over
// 65536 and rounded; a texel that lets everything through keeps T exactly.
inline uint16_t Through(uint32_t t, uint32_t kept) {
    // A half-transparent texel, kept 127, takes a T of 65535 to 32639, which is 127 * 257. Without
    // the 255 case, any T above 32768 would lose 1 under each fully transparent texel. The largest
    // product plus the rounding term still fits in 32 bits.
    return kept == 255 ? uint16_t(t) : uint16_t((t * (kept * 257) + 32768u) >> 16);
}

// t[0..n) through the texels f (stepping by dir, +1 or -1).
void ThroughRun(uint16_t* t, const uint8_t* f, int n, int dir) {
    int k = 0;
#if defined(__SSE2__)
    // The vector loop reads texels forwards, so a mirrored run goes wholly through the scalar loop
    // below.
    if (dir > 0) {
        const __m128i clear = _mm_set1_epi16(short(kClear));
        for (; k + 8 <= n; k += 8) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(f + k));
            const __m128i fv = _mm_unpacklo_epi8(bytes, bytes);  // x * 257
            const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + k));
            // The high half of the product, rounded by the low half's top bit.
            const __m128i r =
                _mm_add_epi16(_mm_mulhi_epu16(tv, fv), _mm_srli_epi16(_mm_mullo_epi16(tv, fv), 15));
            const __m128i keep = _mm_cmpeq_epi16(fv, clear);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(t + k),
                             _mm_or_si128(_mm_and_si128(keep, tv), _mm_andnot_si128(keep, r)));
        }
    }
#endif
    for (const uint8_t* p = f + dir * k; k < n; ++k, p += dir)
        t[k] = Through(t[k], *p);
}

// Transmittance (0..65535) to the byte the final blend keeps of what lies under, rounded.
inline uint32_t KeptByte(uint32_t t) {
    // Undoes the widening by 257: 32639 gives 127 and 65535 gives 255. From 65407 up the result is
    // 255, and the pixel is left as it was.
    return (t - (t >> 8) + 128) >> 8;
}

}  // namespace

bool IsWhite(const PremulImage& image) {
    for (uint32_t p : image.pixels) {
        const int a = int(p >> 24);
        for (int shift : {16, 8, 0})
            if (std::abs(int(p >> shift & 255) - a) > 1) return false;
    }
    // An empty picture does not count as white.
    return !image.pixels.empty();
}

// Only the alpha of each texel is read, its colour being replaced, hence the need for a white
// picture. Alpha 128 under a tint alpha of 64 becomes 32, with 223 let through.
void OneColour(PremulImage& image, Color32 tint) {
    image.transmit.resize(image.pixels.size());
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        // The alpha a fade gives it (x / 255 rounded, as the blends round).
        const uint32_t x = (image.pixels[i] >> 24) * tint.a + 128, a = (x + (x >> 8)) >> 8;
        image.pixels[i] = PremultipliedArgb(Color32(tint.r, tint.g, tint.b, uint8_t(a)));
        image.transmit[i] = static_cast<uint8_t>(255 - a);
    }
    image.transmitColour = Color32(tint.r, tint.g, tint.b, 255);
}

void SoftLayers::Reset(const SoftSurface& target) {
    width_ = target.width;
    height_ = target.height;
    transmit_.assign(static_cast<size_t>(width_) * height_, kClear);
    // An empty row is first = width, end = 0, so the min and max in Add work from the first layer
    // on and Flush can tell the row was not touched.
    rowFirst_.assign(static_cast<size_t>(height_), width_);
    rowEnd_.assign(static_cast<size_t>(height_), 0);
    top_ = height_;
    bottom_ = 0;
}

// The caller must ask Continues first and flush when it says no: a layer added to an open run is
// blended in the first layer's colour, whatever its own.
bool SoftLayers::Add(const SoftSurface& target, const PixelRect& clip, const SoftQuad& q,
                     const PremulImage& image, const void* look, Color32 color) {
    const std::vector<uint8_t>& transmit = image.transmit;
    const int w = image.width, h = image.height;
    if (!target.pixels || w <= 0 || h <= 0 || transmit.size() != image.pixels.size()) return false;
    const soft::Spans spans(q, clip, target);
    const double span =
        std::max(std::hypot(q.edgeS.x, q.edgeS.y), std::hypot(q.edgeT.x, q.edgeT.y));
    const double du = soft::Snap(q.texelS.x * spans.dsdx() + q.texelT.x * spans.dtdx(), span);
    const double dv = soft::Snap(q.texelS.y * spans.dsdx() + q.texelT.y * spans.dtdx(), span);
    // One texel per pixel along a row and no drift between texel rows. Over 100 pixels a step of
    // 1.004 snaps to 1 and passes, while 1.01 does not. An empty clip or a quad without area
    // leaves the steps at 0 and is refused here too. Nothing of the run has changed up to this
    // point.
    if (!(dv == 0 && (du == 1 || du == -1))) return false;
    if (width_ != target.width || height_ != target.height) Reset(target);
    if (!open_) blend_ = image.transmitColour;
    open_ = true;
    look_ = look;
    color_ = color;
    const bool extents = image.rowExtents.size() == static_cast<size_t>(h) * 2;
    const int dir = du > 0 ? 1 : -1;
    // The same pixels and texels as the one-to-one copy of the layered draw.
    for (int y = spans.y0; y < spans.y1; ++y) {
        int x0, x1;
        if (!spans.Row(y, x0, x1)) continue;
        double s, t;
        spans.At(x0, y, s, t);
        const double u = q.texel.x + s * q.texelS.x + t * q.texelT.x;
        const double v = q.texel.y + s * q.texelS.y + t * q.texelT.y;
        const int n = x1 - x0;
        const int tx = static_cast<int>(std::floor(u));
        const int ty = std::clamp(static_cast<int>(std::floor(v)), 0, h - 1);
        const uint8_t* row = transmit.data() + static_cast<ptrdiff_t>(ty) * w;
        uint16_t* d = transmit_.data() + static_cast<ptrdiff_t>(y) * width_ + x0;
        // The steps k whose texel tx + dir * k lies inside the picture. With w = 10, tx = -1, dir
        // = 1 and n = 12 they are [1, 11); steps 0 and 11 repeat the edge texels 0 and 9.
        int k0 = dir > 0 ? -tx : tx - (w - 1), k1 = dir > 0 ? w - tx : tx + 1;
        k0 = std::clamp(k0, 0, n);
        k1 = std::clamp(k1, k0, n);
        int b0 = k0, b1 = k1;
        // Texels outside the row's [first, end) are skipped, which leaves T as a fully transparent
        // texel would. Mirrored, with first = 2, end = 8 and tx = 9, steps [2, 8) read texels 7
        // down to 2.
        if (extents) {
            const int first = image.rowExtents[static_cast<size_t>(ty) * 2];
            const int end = image.rowExtents[static_cast<size_t>(ty) * 2 + 1];
            b0 = std::max(k0, dir > 0 ? first - tx : tx - end + 1);
            b1 = std::min(k1, dir > 0 ? end - tx : tx - first + 1);
        }
        for (int k = 0; k < k0; ++k)
            d[k] = Through(d[k], row[std::clamp(tx + dir * k, 0, w - 1)]);
        if (b0 < b1) ThroughRun(d + b0, row + tx + dir * b0, b1 - b0, dir);
        for (int k = k1; k < n; ++k)
            d[k] = Through(d[k], row[std::clamp(tx + dir * k, 0, w - 1)]);
        rowFirst_[static_cast<size_t>(y)] = std::min(rowFirst_[static_cast<size_t>(y)], x0);
        rowEnd_[static_cast<size_t>(y)] = std::max(rowEnd_[static_cast<size_t>(y)], x1);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y + 1);
    }
    return true;
}

void SoftLayers::Flush(const SoftSurface& target) {
    if (!open_) return;
    open_ = false;
    // A run cannot go into a surface of another size or one without pixels, so its layers are
    // dropped.
    if (!target.pixels || target.width != width_ || target.height != height_) {
        Reset(target);
        return;
    }
    // Per channel (what lies under * kept + colour * (255 - kept)) / 255, rounded once.
    const uint32_t colour =
        0xff000000u | uint32_t(blend_.r) << 16 | uint32_t(blend_.g) << 8 | blend_.b;
    auto blend = [&](uint32_t& px, uint32_t t) {
        const uint32_t kept = KeptByte(t), rest = 255 - kept;
        if (kept == 255) return;
        // Two channels share one word, 16 bits each. Since kept + rest is 255, a lane reaches at
        // most 65153 with the rounding term and never carries into its neighbour. 100 under a
        // colour of 200 with kept 127 gives 150.
        uint32_t rb = (px & 0x00ff00ffu) * kept + (colour & 0x00ff00ffu) * rest + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        uint32_t ag =
            ((px >> 8) & 0x00ff00ffu) * kept + ((colour >> 8) & 0x00ff00ffu) * rest + 0x00800080u;
        ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
        px = rb | ag;
    };
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128),
                  full = _mm_set1_epi16(255), clear = _mm_set1_epi16(short(kClear));
    const __m128i tinted = _mm_setr_epi16(short(blend_.b), short(blend_.g), short(blend_.r), 255,
                                          short(blend_.b), short(blend_.g), short(blend_.r), 255);
    auto div255 = [&](__m128i v) {
        v = _mm_add_epi16(v, half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    // Two pixels' worth of channels: the kept share of what lies under plus the run's colour.
    auto mix = [&](__m128i dst, __m128i kept) {
        return div255(_mm_add_epi16(_mm_mullo_epi16(dst, kept),
                                    _mm_mullo_epi16(tinted, _mm_sub_epi16(full, kept))));
    };
#endif
    for (int y = top_; y < bottom_; ++y) {
        const int x0 = rowFirst_[static_cast<size_t>(y)], x1 = rowEnd_[static_cast<size_t>(y)];
        if (x0 >= x1) continue;
        uint16_t* t = transmit_.data() + static_cast<ptrdiff_t>(y) * width_;
        uint32_t* d = target.pixels + static_cast<ptrdiff_t>(y) * target.stride;
        int x = x0;
#if defined(__SSE2__)
        for (; x + 8 <= x1; x += 8) {
            const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + x));
            // Eight untouched pixels need neither blending nor clearing.
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(tv, clear)) == 0xFFFF) continue;
            const __m128i kept =
                _mm_srli_epi16(_mm_add_epi16(_mm_sub_epi16(tv, _mm_srli_epi16(tv, 8)), half), 8);
            // Repeats each pixel's kept byte over its four channels, so each entry of `ks` serves
            // two pixels.
            const __m128i k01 = _mm_unpacklo_epi16(kept, kept),
                          k23 = _mm_unpackhi_epi16(kept, kept);
            const __m128i ks[4] = {_mm_unpacklo_epi32(k01, k01), _mm_unpackhi_epi32(k01, k01),
                                   _mm_unpacklo_epi32(k23, k23), _mm_unpackhi_epi32(k23, k23)};
            for (int half4 = 0; half4 < 2; ++half4) {
                __m128i* p = reinterpret_cast<__m128i*>(d + x + half4 * 4);
                const __m128i dst = _mm_loadu_si128(p);
                _mm_storeu_si128(
                    p, _mm_packus_epi16(mix(_mm_unpacklo_epi8(dst, zero), ks[half4 * 2]),
                                        mix(_mm_unpackhi_epi8(dst, zero), ks[half4 * 2 + 1])));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(t + x), clear);
        }
#endif
        for (; x < x1; ++x) {
            blend(d[x], t[x]);
            t[x] = kClear;
        }
        // Leaves the row as Reset would, its transmittance being clear again already.
        rowFirst_[static_cast<size_t>(y)] = width_;
        rowEnd_[static_cast<size_t>(y)] = 0;
    }
    top_ = height_;
    bottom_ = 0;
}

}  // namespace engine
