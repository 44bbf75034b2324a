#include "engine/render/soft_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Eight pixels at a time where the processor has AVX2 (asked at run time; the build itself
// targets the baseline).
#if defined(__x86_64__) && defined(__GNUC__)
#define INKBLADE_SOFT_AVX2 1
#include <immintrin.h>
#endif

namespace engine {

namespace {

// x / 255 rounded, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

#if defined(__SSE2__)
// Div255 in each 16-bit lane, for lanes holding a byte times a factor (up to 255 * 255: with
// the rounding added it stays below 65,536, so each lane is Div255 exactly).
inline __m128i Div255x4(__m128i v) {
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}
#endif

// Every byte of p times k / 255, rounded (k 0..255); two bytes per multiply.
inline uint32_t MulDiv255(uint32_t p, uint32_t k) {
    uint32_t rb = (p & 0x00ff00ffu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((p >> 8) & 0x00ff00ffu) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// Premultiplied `src` over `dst`.
inline uint32_t Over(uint32_t src, uint32_t dst) {
    uint32_t a = src >> 24;
    return a == 255 ? src : src + MulDiv255(dst, 255 - a);
}

struct NoTint {
    uint32_t operator()(uint32_t p) const { return p; }
};
struct AlphaTint {
    uint32_t k;
    uint32_t operator()(uint32_t p) const { return MulDiv255(p, k); }
};
struct ColorTint {
    uint32_t ka, kr, kg, kb;  // premultiplied tint, 0..255
    uint32_t operator()(uint32_t p) const {
        return Div255((p >> 24) * ka) << 24 | Div255((p >> 16 & 255) * kr) << 16 |
               Div255((p >> 8 & 255) * kg) << 8 | Div255((p & 255) * kb);
    }
};

// The premultiplied colour c blended over d[0..n): a wash, or a stretched picture's one texel.
void OverRun(uint32_t* d, int n, uint32_t c) {
    const uint32_t a = c >> 24;
    if (a == 255) {
        std::fill(d, d + n, c);
        return;
    }
    if (c == 0) return;
    int k = 0;
#if defined(__SSE2__)
    // Four pixels at a time, with the same arithmetic as Over.
    const __m128i zero = _mm_setzero_si128();
    const __m128i inv = _mm_set1_epi16(short(255 - a)), src = _mm_set1_epi32(int(c));
    auto under = [&](__m128i v) { return Div255x4(_mm_mullo_epi16(v, inv)); };
    for (; k + 4 <= n; k += 4) {
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k));
        const __m128i mixed = _mm_packus_epi16(under(_mm_unpacklo_epi8(dst, zero)),
                                               under(_mm_unpackhi_epi8(dst, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_add_epi8(src, mixed));
    }
#endif
    for (; k < n; ++k)
        d[k] = Over(c, d[k]);
}

// n texels from s (stepping by dir, +1 or -1) blended over d[0..n).
#if defined(INKBLADE_SOFT_AVX2)
bool HasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

__attribute__((target("avx2"))) inline __m256i Div255x8(__m256i v) {
    v = _mm256_add_epi16(v, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}

// The four-at-a-time loop of BlendRun below, eight at a time, with the same arithmetic (each
// 128-bit half of a register works as that loop's register does); returns the pixels done.
template <class Shade>
__attribute__((target("avx2"))) int BlendRunAvx2(uint32_t* d, const uint32_t* s, int n, int dir,
                                                 __m256i fade) {
    constexpr bool kScaled = std::is_same_v<Shade, AlphaTint> || std::is_same_v<Shade, ColorTint>;
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
    const __m256i alpha = _mm256_set1_epi32(int(0xff000000u));
    const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        __m256i src =
            dir > 0 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + k))
                    : _mm256_permutevar8x32_epi32(
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s - k - 7)), reverse);
        if (uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi32(src, zero))) == 0xFFFFFFFFu) continue;
        if constexpr (kScaled) {
            src = _mm256_packus_epi16(
                Div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(src, zero), fade)),
                Div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(src, zero), fade)));
        } else if (uint32_t(_mm256_movemask_epi8(
                       _mm256_cmpeq_epi32(_mm256_and_si256(src, alpha), alpha))) == 0xFFFFFFFFu) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + k), src);
            continue;
        }
        const __m256i lo = _mm256_unpacklo_epi8(src, zero), hi = _mm256_unpackhi_epi8(src, zero);
        const __m256i invLo =
            _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(lo, 0xFF), 0xFF));
        const __m256i invHi =
            _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(hi, 0xFF), 0xFF));
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + k));
        const __m256i under = _mm256_packus_epi16(
            Div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), invLo)),
            Div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), invHi)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + k), _mm256_add_epi8(src, under));
    }
    return k;
}

// The tint's channel factors for the wide loop, in the pixel's byte order.
template <class Shade>
__attribute__((target("avx2"))) int BlendRunWide(uint32_t* d, const uint32_t* s, int n, int dir,
                                                 Shade shade) {
    __m256i fade = _mm256_set1_epi16(255);
    if constexpr (std::is_same_v<Shade, AlphaTint>) fade = _mm256_set1_epi16(short(shade.k));
    if constexpr (std::is_same_v<Shade, ColorTint>) {
        const short a = short(shade.ka), r = short(shade.kr), g = short(shade.kg),
                    b = short(shade.kb);
        fade = _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
    }
    return BlendRunAvx2<Shade>(d, s, n, dir, fade);
}
#endif

template <class Shade>
void BlendRun(uint32_t* d, const uint32_t* s, int n, int dir, Shade shade) {
    int k = 0;
#if defined(INKBLADE_SOFT_AVX2)
    if (n >= 8 && HasAvx2()) k = BlendRunWide(d, s, n, dir, shade);
#endif
#if defined(__SSE2__)
    // Four pixels at a time, with the same arithmetic as Over and MulDiv255.
    constexpr bool kScaled = std::is_same_v<Shade, AlphaTint> || std::is_same_v<Shade, ColorTint>;
    if constexpr (std::is_same_v<Shade, NoTint> || kScaled) {
        const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
        const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
        // Per channel, in the pixel's byte order (blue, green, red, alpha), two pixels a row.
        __m128i fade = full;
        if constexpr (std::is_same_v<Shade, AlphaTint>) fade = _mm_set1_epi16(short(shade.k));
        if constexpr (std::is_same_v<Shade, ColorTint>)
            fade =
                _mm_set_epi16(short(shade.ka), short(shade.kr), short(shade.kg), short(shade.kb),
                              short(shade.ka), short(shade.kr), short(shade.kg), short(shade.kb));
        for (; k + 4 <= n; k += 4) {
            __m128i src =
                dir > 0 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k))
                        : _mm_shuffle_epi32(
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(s - k - 3)), 0x1B);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, zero)) == 0xFFFF) continue;
            if constexpr (kScaled) {
                src =
                    _mm_packus_epi16(Div255x4(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), fade)),
                                     Div255x4(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), fade)));
            } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, alpha), alpha)) ==
                       0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), src);
                continue;
            }
            const __m128i lo = _mm_unpacklo_epi8(src, zero), hi = _mm_unpackhi_epi8(src, zero);
            const __m128i invLo =
                _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF));
            const __m128i invHi =
                _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF));
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k));
            const __m128i under =
                _mm_packus_epi16(Div255x4(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), invLo)),
                                 Div255x4(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), invHi)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_add_epi8(src, under));
        }
    }
#endif
    for (const uint32_t* p = s + dir * k; k < n; ++k, p += dir)
        if (uint32_t c = *p) d[k] = Over(shade(c), d[k]);
}

// Which pixels of the target a quad covers: rows, then a run of columns per row, with s and t
// (the quad's own coordinates) as affine functions of the pixel centre.
class Spans {
  public:
    Spans(const SoftQuad& q, const PixelRect& clip, const SoftSurface& target) : q_(q) {
        PixelRect bounds = clip.Intersect({0, 0, target.width, target.height});
        const double det = double(q.edgeS.x) * q.edgeT.y - double(q.edgeT.x) * q.edgeS.y;
        if (bounds.empty() || !(std::fabs(det) > 1e-9) || !std::isfinite(det)) return;
        dsdx_ = q.edgeT.y / det;
        dsdy_ = -q.edgeT.x / det;
        dtdx_ = -q.edgeS.y / det;
        dtdy_ = q.edgeS.x / det;
        const CornerBox box(q.origin, q.edgeS, q.edgeT);
        x0_ = bounds.x;
        x1_ = bounds.x + bounds.w;
        y0 = std::max(bounds.y, AtOrPast(box.y0));
        y1 = std::min(bounds.y + bounds.h, Past(box.y1));
    }

    int y0 = 0, y1 = 0;  // rows [y0, y1)

    // The columns [x0, x1) of row y inside the quad; false when there are none.
    bool Row(int y, int& x0, int& x1) const {
        const double yc = y + 0.5 - q_.origin.y;
        x0 = x0_;
        x1 = x1_;
        return Limit(dsdy_ * yc, dsdx_, x0, x1) && Limit(dtdy_ * yc, dtdx_, x0, x1);
    }

    // s and t at the centre of pixel (x, y).
    void At(int x, int y, double& s, double& t) const {
        const double dx = x + 0.5 - q_.origin.x, dy = y + 0.5 - q_.origin.y;
        s = dsdx_ * dx + dsdy_ * dy;
        t = dtdx_ * dx + dtdy_ * dy;
    }
    double dsdx() const { return dsdx_; }
    double dtdx() const { return dtdx_; }

  private:
    // The first pixel whose centre is at or past `v`, and the first whose centre is past it.
    static int AtOrPast(double v) {
        return static_cast<int>(std::ceil(std::clamp(v, -1e9, 1e9) - 0.5));
    }
    static int Past(double v) {
        return static_cast<int>(std::floor(std::clamp(v, -1e9, 1e9) - 0.5)) + 1;
    }
    // Narrows the columns [x0, x1) to those whose centre x keeps base + d * (x - origin) in
    // [0, 1).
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

// A texel step that stays within half a texel of a whole number across `span` pixels is that
// number: a copy made at the drawn size (rounded to whole pixels) then maps one to one.
double Snap(double step, double span) {
    double whole = std::round(step);
    return std::fabs(step - whole) * span <= 0.51 ? whole : step;
}

// Narrows the steps [k0, k1) to those k with p + k * dp in [0, limit): a texel inside the
// picture along one axis, in 16.16 fixed point.
void InsideSteps(int64_t p, int64_t dp, int64_t limit, int& k0, int& k1) {
    auto floorDiv = [](int64_t a, int64_t b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
    };
    auto ceilDiv = [&](int64_t a, int64_t b) { return -floorDiv(-a, b); };
    int64_t lo = k0, hi = int64_t(k1) - 1;  // inclusive
    if (dp == 0) {
        if (p < 0 || p >= limit) hi = lo - 1;
    } else if (dp > 0) {
        lo = std::max(lo, ceilDiv(-p, dp));
        hi = std::min(hi, floorDiv(limit - 1 - p, dp));
    } else {
        lo = std::max(lo, ceilDiv(p - (limit - 1), -dp));
        hi = std::min(hi, floorDiv(p, -dp));
    }
    k0 = static_cast<int>(std::clamp<int64_t>(lo, k0, k1));
    k1 = static_cast<int>(std::clamp<int64_t>(hi + 1, k0, k1));
}

// Whether every texel the quad can sample is fully transparent (the empty middle of a framed
// outline): known from the rows' extents, with two texels' margin for the rounding of the steps.
bool SamplesNothing(const PremulImage& image, const SoftQuad& q) {
    const int w = image.width, h = image.height;
    if (image.rowExtents.size() != static_cast<size_t>(h) * 2) return false;
    const CornerBox box(q.texel, q.texelS, q.texelT);
    if (!box.finite()) return false;
    const int x0 = static_cast<int>(std::clamp(std::floor(box.x0) - 2, 0.0, double(w - 1)));
    const int x1 = static_cast<int>(std::clamp(std::floor(box.x1) + 2, 0.0, double(w - 1)));
    const int y0 = static_cast<int>(std::clamp(std::floor(box.y0) - 2, 0.0, double(h - 1)));
    const int y1 = static_cast<int>(std::clamp(std::floor(box.y1) + 2, 0.0, double(h - 1)));
    for (int y = y0; y <= y1; ++y) {
        const int first = image.rowExtents[static_cast<size_t>(y) * 2];
        const int end = image.rowExtents[static_cast<size_t>(y) * 2 + 1];
        if (first < end && first <= x1 && end > x0) return false;
    }
    return true;
}

template <class Shade>
void BlendSpans(const SoftSurface& target, const Spans& spans, const SoftQuad& q,
                const PremulImage& image, Shade shade) {
    const double span =
        std::max(std::hypot(q.edgeS.x, q.edgeS.y), std::hypot(q.edgeT.x, q.edgeT.y));
    const double du = Snap(q.texelS.x * spans.dsdx() + q.texelT.x * spans.dtdx(), span);
    const double dv = Snap(q.texelS.y * spans.dsdx() + q.texelT.y * spans.dtdx(), span);
    const int w = image.width, h = image.height;
    const uint32_t* src = image.pixels.data();
    if (SamplesNothing(image, q)) return;
    for (int y = spans.y0; y < spans.y1; ++y) {
        int x0, x1;
        if (!spans.Row(y, x0, x1)) continue;
        double s, t;
        spans.At(x0, y, s, t);
        const double u = q.texel.x + s * q.texelS.x + t * q.texelT.x;
        const double v = q.texel.y + s * q.texelS.y + t * q.texelT.y;
        uint32_t* d = target.pixels + static_cast<ptrdiff_t>(y) * target.stride;
        const int n = x1 - x0;
        const int tx = static_cast<int>(std::floor(u));
        if (dv == 0 && (du == 1 || du == -1)) {
            const int dir = du > 0 ? 1 : -1;
            // One texel per pixel along the row: a straight run through the source row, the
            // pixels whose texel falls just past the picture's edge taking the edge texel.
            const int ty = std::clamp(static_cast<int>(std::floor(v)), 0, h - 1);
            const uint32_t* row = src + static_cast<ptrdiff_t>(ty) * w;
            // Pixels x0 + k with k in [k0, k1) have their texel tx + dir * k inside the picture.
            int k0 = dir > 0 ? -tx : tx - (w - 1), k1 = dir > 0 ? w - tx : tx + 1;
            k0 = std::clamp(k0, 0, n);
            k1 = std::clamp(k1, k0, n);
            // Inside the picture, only the texels of the row that show.
            int b0 = k0, b1 = k1;
            if (image.rowExtents.size() == static_cast<size_t>(h) * 2) {
                const int first = image.rowExtents[static_cast<size_t>(ty) * 2];
                const int end = image.rowExtents[static_cast<size_t>(ty) * 2 + 1];
                b0 = std::max(k0, dir > 0 ? first - tx : tx - end + 1);
                b1 = std::min(k1, dir > 0 ? end - tx : tx - first + 1);
            }
            auto put = [&](int k, uint32_t c) {
                if (c) d[x0 + k] = Over(shade(c), d[x0 + k]);
            };
            for (int k = 0; k < k0; ++k)
                put(k, row[std::clamp(tx + dir * k, 0, w - 1)]);
            if (b0 < b1) BlendRun(d + x0 + b0, row + tx + dir * b0, b1 - b0, dir, shade);
            for (int k = k1; k < n; ++k)
                put(k, row[std::clamp(tx + dir * k, 0, w - 1)]);
            continue;
        }
        // Any other step, in 16.16 fixed point, every texel clamped inside the picture.
        int64_t fu = std::llround(u * 65536.0), fv = std::llround(v * 65536.0);
        const int64_t fdu = std::llround(du * 65536.0), fdv = std::llround(dv * 65536.0);
        if (fdu == 0 && fdv == 0) {
            // One texel stretched along the whole row (the middle of a nine-slice wash).
            const int cx = static_cast<int>(std::clamp<int64_t>(fu >> 16, 0, w - 1));
            const int cy = static_cast<int>(std::clamp<int64_t>(fv >> 16, 0, h - 1));
            if (uint32_t c = src[static_cast<ptrdiff_t>(cy) * w + cx]) OverRun(d + x0, n, shade(c));
            continue;
        }
        auto put = [&](int x, int64_t pu, int64_t pv) {
            const int cx = static_cast<int>(std::clamp<int64_t>(pu >> 16, 0, w - 1));
            const int cy = static_cast<int>(std::clamp<int64_t>(pv >> 16, 0, h - 1));
            if (uint32_t c = src[static_cast<ptrdiff_t>(cy) * w + cx]) d[x] = Over(shade(c), d[x]);
        };
        // Where no texel needs clamping, the texels are gathered into a short run and blended
        // four at a time, as a one-to-one copy is: the same texels, the same arithmetic.
        int k0 = 0, k1 = n;
        InsideSteps(fu, fdu, int64_t(w) << 16, k0, k1);
        InsideSteps(fv, fdv, int64_t(h) << 16, k0, k1);
        if (k0 >= k1) k0 = k1 = n;
        int k = 0;
        for (; k < k0; ++k)
            put(x0 + k, fu + k * fdu, fv + k * fdv);
        uint32_t gathered[64];
        while (k < k1) {
            const int m = std::min(k1 - k, 64);
            int64_t pu = fu + k * fdu, pv = fv + k * fdv;
            for (int i = 0; i < m; ++i, pu += fdu, pv += fdv)
                gathered[i] = src[static_cast<ptrdiff_t>(pv >> 16) * w + (pu >> 16)];
            BlendRun(d + x0 + k, gathered, m, 1, shade);
            k += m;
        }
        for (; k < n; ++k)
            put(x0 + k, fu + k * fdu, fv + k * fdv);
    }
}

}  // namespace

CornerBox::CornerBox(Vec2 origin, Vec2 edgeS, Vec2 edgeT) {
    const Vec2 corners[4] = {origin, origin + edgeS, origin + edgeT, origin + edgeS + edgeT};
    x0 = x1 = corners[0].x;
    y0 = y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, double(c.x));
        x1 = std::max(x1, double(c.x));
        y0 = std::min(y0, double(c.y));
        y1 = std::max(y1, double(c.y));
    }
}

bool CornerBox::finite() const {
    return std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1);
}

uint32_t PremultipliedArgb(Color32 c) {
    return uint32_t(c.a) << 24 | Div255(uint32_t(c.r) * c.a) << 16 |
           Div255(uint32_t(c.g) * c.a) << 8 | Div255(uint32_t(c.b) * c.a);
}

PremulImage Premultiply(int width, int height, const uint32_t* abgr) {
    PremulImage out;
    if (width <= 0 || height <= 0 || !abgr) return out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < out.pixels.size(); ++i)
        out.pixels[i] = PremultipliedArgb(Color32::FromPacked(abgr[i]));
    return out;
}

namespace {

// Source pixels and weights that make one target pixel, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> TentTaps(int from, int to) {
    std::vector<Taps> out(static_cast<size_t>(to));
    const double scale = double(from) / to, radius = std::max(scale, 1.0);
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        const int lo = std::max(0, static_cast<int>(std::ceil(centre - radius)));
        const int hi = std::min(from - 1, static_cast<int>(std::floor(centre + radius)));
        Taps& taps = out[static_cast<size_t>(i)];
        taps.first = lo;
        float sum = 0;
        for (int j = lo; j <= hi; ++j) {
            float wgt = static_cast<float>(std::max(0.0, 1 - std::fabs(j - centre) / radius));
            taps.weights.push_back(wgt);
            sum += wgt;
        }
        if (taps.weights.empty()) {  // a centre beyond the edge takes the edge pixel
            taps.first = std::clamp(static_cast<int>(std::lround(centre)), 0, from - 1);
            taps.weights.push_back(1);
            sum = 1;
        }
        for (float& wgt : taps.weights)
            wgt /= sum;
    }
    return out;
}

// One source row resampled across into w pixels of four float channels (blue, green, red and
// alpha, the pixel's byte order), each the sum of its taps in the taps' order; `texels` holds
// the row's own pixels as floats, worked out once for all the taps that read them.
void AcrossRow(const uint32_t* in, int width, const std::vector<Taps>& across, float* texels,
               float* o) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (int x = 0; x < width; ++x) {
        const __m128i px = _mm_unpacklo_epi16(
            _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(in[x])), zero), zero);
        _mm_storeu_ps(texels + static_cast<size_t>(x) * 4, _mm_cvtepi32_ps(px));
    }
    // The four channels side by side: each is the scalar sum below, term for term.
    for (const Taps& taps : across) {
        const float* t = texels + static_cast<size_t>(taps.first) * 4;
        __m128 acc = _mm_setzero_ps();
        for (const float wgt : taps.weights) {
            acc = _mm_add_ps(acc, _mm_mul_ps(_mm_set1_ps(wgt), _mm_loadu_ps(t)));
            t += 4;
        }
        _mm_storeu_ps(o, acc);
        o += 4;
    }
#else
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c)
            texels[static_cast<size_t>(x) * 4 + c] = static_cast<float>(in[x] >> (8 * c) & 255);
    for (const Taps& taps : across) {
        const float* t = texels + static_cast<size_t>(taps.first) * 4;
        float acc[4] = {0, 0, 0, 0};
        for (const float wgt : taps.weights) {
            for (int c = 0; c < 4; ++c)
                acc[c] += wgt * t[c];
            t += 4;
        }
        std::copy(acc, acc + 4, o);
        o += 4;
    }
#endif
}

// acc[i] += wgt * row[i] for i in [0, n).
void AddScaled(float* acc, const float* row, float wgt, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 k = _mm_set1_ps(wgt);
    for (; i + 4 <= n; i += 4)
        _mm_storeu_ps(acc + i,
                      _mm_add_ps(_mm_loadu_ps(acc + i), _mm_mul_ps(k, _mm_loadu_ps(row + i))));
#endif
    for (; i < n; ++i)
        acc[i] += wgt * row[i];
}

}  // namespace

PremulImage Resample(const PremulImage& source, int w, int h) {
    PremulImage out;
    if (w <= 0 || h <= 0 || source.width <= 0 || source.height <= 0) return out;
    if (w == source.width && h == source.height) return source;
    const std::vector<Taps> across = TentTaps(source.width, w), down = TentTaps(source.height, h);
    // Across first, into four float channels per pixel, then down. Every channel of every pixel
    // is a sum of products taken in the taps' order, the same however it is vectorised. A row
    // across is made when the first target row needs it and kept while later ones may: a few
    // rows in a ring, where all of them would be megabytes for a wide strip.
    const size_t rowFloats = static_cast<size_t>(w) * 4;
    size_t window = 1;
    for (const Taps& taps : down)
        window = std::max(window, taps.weights.size());
    std::vector<float> ring(window * rowFloats), texels(static_cast<size_t>(source.width) * 4);
    std::vector<int> held(window, -1);  // the source row each slot of the ring holds
    auto acrossRow = [&](int y) {
        const size_t slot = static_cast<size_t>(y) % window;
        float* row = ring.data() + slot * rowFloats;
        if (held[slot] != y) {
            AcrossRow(source.pixels.data() + static_cast<size_t>(y) * source.width, source.width,
                      across, texels.data(), row);
            held[slot] = y;
        }
        return row;
    };
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<size_t>(w) * h);
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.f, 255.f)); };
    std::vector<float> acc(rowFloats);
    for (int y = 0; y < h; ++y) {
        const Taps& taps = down[static_cast<size_t>(y)];
        std::fill(acc.begin(), acc.end(), 0.f);
        // A target row's taps are consecutive source rows, at most `window` of them: all are
        // in the ring at once.
        for (size_t k = 0; k < taps.weights.size(); ++k)
            AddScaled(acc.data(), acrossRow(taps.first + static_cast<int>(k)), taps.weights[k],
                      rowFloats);
        uint32_t* o = out.pixels.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const float* c = acc.data() + static_cast<size_t>(x) * 4;
            const uint32_t a = byte(c[3]);
            // Rounding must not leave a colour brighter than its coverage allows.
            o[x] = a << 24 | std::min(byte(c[2]), a) << 16 | std::min(byte(c[1]), a) << 8 |
                   std::min(byte(c[0]), a);
        }
    }
    return out;
}

namespace {
// Every byte of every pixel times its channel's factor / 255, rounded as Div255 rounds; the
// factors in the pixel's byte order (blue, green, red, alpha), 0..255.
void ScaleBytes(PremulImage& image, uint32_t kb, uint32_t kg, uint32_t kr, uint32_t ka) {
    uint32_t* p = image.pixels.data();
    const size_t n = image.pixels.size();
    size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, two to a register of 16-bit lanes.
    const __m128i zero = _mm_setzero_si128();
    const __m128i k = _mm_set_epi16(short(ka), short(kr), short(kg), short(kb), short(ka),
                                    short(kr), short(kg), short(kb));
    auto scale = [&](__m128i v) { return Div255x4(_mm_mullo_epi16(v, k)); };
    for (; i + 4 <= n; i += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i),
                         _mm_packus_epi16(scale(_mm_unpacklo_epi8(px, zero)),
                                          scale(_mm_unpackhi_epi8(px, zero))));
    }
#endif
    const ColorTint shade{ka, kr, kg, kb};
    for (; i < n; ++i)
        p[i] = shade(p[i]);
}
}  // namespace

void Tint(PremulImage& image, Color32 tint) {
    // Alpha times 255 / 255 is alpha again.
    ScaleBytes(image, tint.b, tint.g, tint.r, 255);
}

void Fade(PremulImage& image, uint8_t k) {
    ScaleBytes(image, k, k, k, k);
}

void FindRowExtents(PremulImage& image) {
    image.rowExtents.assign(static_cast<size_t>(image.height) * 2, 0);
    if (image.width > 0xffff) {  // too wide to note: every row in full
        image.rowExtents.clear();
        return;
    }
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        int first = 0, end = image.width;
        while (first < end && row[first] == 0)
            ++first;
        while (end > first && row[end - 1] == 0)
            --end;
        image.rowExtents[static_cast<size_t>(y) * 2] = static_cast<uint16_t>(first);
        image.rowExtents[static_cast<size_t>(y) * 2 + 1] = static_cast<uint16_t>(end);
    }
}

void SoftFill(const SoftSurface& target, const PixelRect& clip, const SoftQuad& quad,
              Color32 color) {
    const uint32_t c = PremultipliedArgb(color);
    if ((c >> 24) == 0 || !target.pixels) return;
    const Spans spans(quad, clip, target);
    for (int y = spans.y0; y < spans.y1; ++y) {
        int x0, x1;
        if (!spans.Row(y, x0, x1)) continue;
        uint32_t* d = target.pixels + static_cast<ptrdiff_t>(y) * target.stride;
        OverRun(d + x0, x1 - x0, c);
    }
}

void SoftBlend(const SoftSurface& target, const PixelRect& clip, const SoftQuad& quad,
               const PremulImage& image, Color32 tint) {
    if (tint.a == 0 || !target.pixels || image.width <= 0 || image.height <= 0) return;
    const Spans spans(quad, clip, target);
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) {
        if (tint.a == 255)
            BlendSpans(target, spans, quad, image, NoTint{});
        else
            BlendSpans(target, spans, quad, image, AlphaTint{tint.a});
    } else {
        BlendSpans(target, spans, quad, image,
                   ColorTint{tint.a, Div255(uint32_t(tint.r) * tint.a),
                             Div255(uint32_t(tint.g) * tint.a), Div255(uint32_t(tint.b) * tint.a)});
    }
}

}  // namespace engine
