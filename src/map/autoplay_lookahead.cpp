#include "map/autoplay_lookahead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
        for (int d = 0; d < kHeadings; ++d) {
            if (!near[d]) continue;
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
