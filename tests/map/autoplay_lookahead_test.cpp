// The bot's look-ahead leaves out the threat-heading pairs that cannot press. Leaving out a pair
// that does press, or adding in another order, changes a decision and with it a whole seeded
// battle; so the pressures must equal, bit for bit, those of the plain walk of every threat on
// every heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "map/autoplay_lookahead.h"

namespace {

using engine::Vec2;
using namespace autoplay;

// Every threat walked on every heading, all four steps.
std::array<float, kHeadings> PlainWalk(const LookAhead& look,
                                       const std::vector<AutoplayThreat>& threats) {
    std::array<float, kHeadings> out{};
    for (int d = 0; d < kHeadings; ++d) {
        const Vec2 dir = Headings()[static_cast<size_t>(d)];
        float pressure = 0;
        for (const AutoplayThreat& t : threats) {
            Vec2 h = look.at, e = t.at;
            for (int k = 1; k <= kSteps; ++k) {
                h = h + dir * (look.heroSpeed * kStepTime);
                h = {std::clamp(h.x, look.lo.x, look.hi.x), std::clamp(h.y, look.lo.y, look.hi.y)};
                const Vec2 to = h - e;
                const float gap = to.Length();
                const float step = t.speed * kStepTime;
                e = gap > step ? e + to * (step / gap) : h;
                const float close = std::max(0.f, 1 - std::max(0.f, gap - step) / look.safe);
                pressure += close * close * (1.5f - 0.25f * static_cast<float>(k));
            }
        }
        out[static_cast<size_t>(d)] = pressure;
    }
    return out;
}

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

void ExpectSameAsPlainWalk(const LookAhead& look, const std::vector<AutoplayThreat>& threats,
                           const char* what) {
    std::array<float, kHeadings> got;
    got.fill(-1);
    HeadingPressures(look, threats, got);
    const auto want = PlainWalk(look, threats);
    for (size_t d = 0; d < want.size(); ++d)
        EXPECT_EQ(Bits(got[d]), Bits(want[d]))
            << what << ": heading " << d << " got " << got[d] << " want " << want[d];
}

// A small fixed generator, so the crowds are the same on every standard library.
struct Lcg {
    uint32_t s;
    float Next(float lo, float hi) {
        s = s * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(s >> 8) / 16777216.f;
    }
};

// The map of a battle (3,000 x 5,000) and the bot's own figures: the hero at 380 a second, the
// crowd from standing still to faster than the hero, up to 48 of them within 750.
TEST(AutoplayLookAhead, CrowdsAnywhereOnTheMapPressAsThePlainWalk) {
    const Vec2 half{1500, 2500};
    const LookAhead base{{}, 380, -half + Vec2{40, 40}, half - Vec2{40, 40}, 91};
    const struct {
        const char* what;
        Vec2 at;
    } places[] = {{"middle", {0, 0}},
                  {"edge", {1490, 300}},
                  {"corner", {-1495, -2495}},
                  {"outside the hero's box", {1499, 2499}}};
    Lcg rng{7};
    for (const auto& place : places) {
        for (int crowd = 0; crowd < 40; ++crowd) {
            LookAhead look = base;
            look.at = place.at;
            std::vector<AutoplayThreat> threats;
            const int n = 1 + crowd % 48;
            for (int i = 0; i < n; ++i) {
                const Vec2 off{rng.Next(-750, 750), rng.Next(-750, 750)};
                const float speed = i % 7 == 0 ? 0.f : rng.Next(40, 520);
                threats.push_back({place.at + off, off.Normalized(), speed, 1});
            }
            ExpectSameAsPlainWalk(look, threats, place.what);
        }
    }
}

// Threats set right at the edge of the left-out bound, each step in turn: at the distance where
// they may just press, a hair nearer and a hair farther.
TEST(AutoplayLookAhead, ThreatsAtTheEdgeOfTheBoundPressAsThePlainWalk) {
    const LookAhead look{{0, 0}, 300, {-1e4f, -1e4f}, {1e4f, 1e4f}, 91};
    for (const float speed : {0.f, 120.f, 300.f, 600.f}) {
        const float step = speed * kStepTime;
        std::vector<AutoplayThreat> threats;
        for (int k = 1; k <= kSteps; ++k) {
            // The hero's k-th point on heading 0 and the reach of a threat by then.
            const float hx = static_cast<float>(k) * look.heroSpeed * kStepTime;
            const float reach = look.safe + static_cast<float>(k) * step;
            for (const float nudge : {-2.f, -0.5f, 0.f, 0.5f, 2.f})
                threats.push_back({{hx + reach + nudge, 0}, {1, 0}, speed, 1});
        }
        ExpectSameAsPlainWalk(look, threats, "edge of the bound");
    }
}

// Figures the bound cannot vouch for (no safe distance, a threat backing off) take the plain
// walk, whatever it gives.
TEST(AutoplayLookAhead, FiguresOutsideTheBoundTakeThePlainWalk) {
    const std::vector<AutoplayThreat> threats = {
        {{400, 0}, {1, 0}, -200, 1}, {{-600, 300}, {-1, 0}, 250, 1}, {{50, 60}, {1, 0}, 0, 1}};
    for (const float safe : {1e-3f, 91.f, 5000.f})
        ExpectSameAsPlainWalk({{0, 0}, 380, {-1500, -2500}, {1500, 2500}, safe}, threats,
                              "odd figures");
}

}  // namespace
