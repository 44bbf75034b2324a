#include "map/autoplay_lookahead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using engine::Vec2;

namespace autoplay {

const std::array<Vec2, kHeadings>& Headings() {
    static const std::array<Vec2, kHeadings> table = [] {
        std::array<Vec2, kHeadings> t;
        for (int i = 0; i < kHeadings; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kHeadings;
            t[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
        }
        return t;
    }();
    return table;
}

void HeadingPressures(const LookAhead& look, const std::vector<AutoplayThreat>& threats,
                      std::array<float, kHeadings>& out) {
    // The hero's path on each heading is the same whoever chases it.
    float hx[kSteps][kHeadings], hy[kSteps][kHeadings];
    for (int d = 0; d < kHeadings; ++d) {
        const Vec2 dir = Headings()[static_cast<size_t>(d)];
        Vec2 h = look.at;
        for (int k = 0; k < kSteps; ++k) {
            h = h + dir * (look.heroSpeed * kStepTime);
            h = {std::clamp(h.x, look.lo.x, look.hi.x), std::clamp(h.y, look.lo.y, look.hi.y)};
            hx[k][d] = h.x;
            hy[k][d] = h.y;
        }
    }
    out.fill(0);
    const float safe = look.safe;
    for (const AutoplayThreat& t : threats) {
        const float step = t.speed * kStepTime;
        // Most headings lead away from most threats. A threat moves at most `step` a step, so
        // one whose start is farther than safe + k steps from the hero's k-th point on a heading
        // cannot press it then; a heading it cannot press at any step gets nothing from it, and
        // adding nothing is skipped. The slack covers the rounding of the walk played below.
        const bool bounded = safe > 0 && step >= 0 && std::isfinite(safe) && std::isfinite(step);
        float far2[kSteps];
        for (int k = 0; k < kSteps; ++k) {
            const float r = (safe + static_cast<float>(k + 1) * step) * 1.0001f + 1;
            far2[k] = r * r;
        }
        uint8_t near[kHeadings];
        for (int d = 0; d < kHeadings; ++d) {
            uint8_t n = 0;
            for (int k = 0; k < kSteps; ++k) {
                const float dx = hx[k][d] - t.at.x, dy = hy[k][d] - t.at.y;
                // A NaN compares false, so it is never skipped.
                n |= !(dx * dx + dy * dy >= far2[k]);
            }
            near[d] = n | !bounded;
        }
        int walk[kHeadings];
        int walks = 0;
        for (int d = 0; d < kHeadings; ++d) {
            // Without a branch: which headings are near is as good as random.
            walk[walks] = d;
            walks += near[d];
        }
        int w = 0;
#if defined(__SSE2__)
        // Four headings at once, lane by lane the same operations as the walk of one below, all
        // four steps (those past the last that can press add nothing).
        const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1), stepv = _mm_set1_ps(step),
                     safev = _mm_set1_ps(safe);
        for (; w + 4 <= walks; w += 4) {
            const int* ds = walk + w;
            __m128 ex = _mm_set1_ps(t.at.x), ey = _mm_set1_ps(t.at.y);
            for (int k = 1; k <= kSteps; ++k) {
                const float* rx = hx[k - 1];
                const float* ry = hy[k - 1];
                const __m128 px = _mm_setr_ps(rx[ds[0]], rx[ds[1]], rx[ds[2]], rx[ds[3]]);
                const __m128 py = _mm_setr_ps(ry[ds[0]], ry[ds[1]], ry[ds[2]], ry[ds[3]]);
                const __m128 tox = _mm_sub_ps(px, ex), toy = _mm_sub_ps(py, ey);
                const __m128 gap =
                    _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(tox, tox), _mm_mul_ps(toy, toy)));
                const __m128 chase = _mm_cmpgt_ps(gap, stepv);
                const __m128 rate = _mm_div_ps(stepv, gap);
                const __m128 cx = _mm_add_ps(ex, _mm_mul_ps(tox, rate));
                const __m128 cy = _mm_add_ps(ey, _mm_mul_ps(toy, rate));
                ex = _mm_or_ps(_mm_and_ps(chase, cx), _mm_andnot_ps(chase, px));
                ey = _mm_or_ps(_mm_and_ps(chase, cy), _mm_andnot_ps(chase, py));
                // max(x, 0) takes 0 for a NaN or a -0, as std::max(0, x) does.
                const __m128 over = _mm_div_ps(_mm_max_ps(_mm_sub_ps(gap, stepv), zero), safev);
                const __m128 close = _mm_max_ps(_mm_sub_ps(one, over), zero);
                const float weight = 1.5f - 0.25f * static_cast<float>(k);
                alignas(16) float add[4];
                _mm_store_ps(add, _mm_mul_ps(_mm_mul_ps(close, close), _mm_set1_ps(weight)));
                for (int l = 0; l < 4; ++l)
                    out[static_cast<size_t>(ds[l])] += add[l];
            }
        }
#endif
        for (; w < walks; ++w) {
            const int d = walk[w];
            float& pressure = out[static_cast<size_t>(d)];
            Vec2 e = t.at;
            for (int k = 1; k <= kSteps; ++k) {
                const Vec2 h{hx[k - 1][d], hy[k - 1][d]};
                const Vec2 to = h - e;
                const float gap = to.Length();
                e = gap > step ? e + to * (step / gap) : h;
                const float close = std::max(0.f, 1 - std::max(0.f, gap - step) / safe);
                pressure += close * close * (1.5f - 0.25f * static_cast<float>(k));
                // The same bound from here on: once no later step can press, the walk stops.
                if (!bounded) continue;
                bool later = false;
                for (int j = k; j < kSteps && !later; ++j) {
                    const float dx = hx[j][d] - e.x, dy = hy[j][d] - e.y;
                    later = !(dx * dx + dy * dy >= far2[j - k]);
                }
                if (!later) break;
            }
        }
    }
}

}  // namespace autoplay
