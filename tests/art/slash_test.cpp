// The slashes point up, the convention the attack's turn of (direction - 90 degrees) relies on:
// the belly of the cut is its highest part and the horns hang at both sides below it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sprite_registry.h"

namespace {

// The first row from the top with ink in column x, or the height when there is none.
int TopInk(const engine::Picture& p, int x) {
    for (int y = 0; y < p.height; ++y)
        if ((p.pixels[size_t(y) * p.width + x] >> 24) > 128) return y;
    return p.height;
}

TEST(Slash, CutsPointUpWithTheirHornsBelow) {
    for (const char* name : {"slash/hero", "slash/enemy"}) {
        SCOPED_TRACE(name);
        const engine::Picture* p = engine::SpriteRegistry::Get(name);
        ASSERT_NE(p, nullptr);
        const int middle = TopInk(*p, p->width / 2);
        const int left = TopInk(*p, p->width / 5), right = TopInk(*p, p->width * 4 / 5);
        ASSERT_LT(middle, p->height);
        ASSERT_LT(left, p->height);
        ASSERT_LT(right, p->height);
        EXPECT_LT(middle + 20, left);
        EXPECT_LT(middle + 20, right);
        // Left and right alike: the cut is not tilted.
        EXPECT_LT(std::abs(left - right), 16);
    }
}

}  // namespace
