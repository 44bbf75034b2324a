// A PNG of the gallery's combat page, for a person to look at: INKBLADE_COMBAT_SHOT=/path/c.png
// runs it (INKBLADE_COMBAT_SECONDS moves the moment, 0.6 s by default).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../render/render_fixture.h"
#include "scene/gallery_combat.h"

namespace {

TEST(GalleryCombatShot, WritesThePageWhenAsked) {
    const char* path = std::getenv("INKBLADE_COMBAT_SHOT");
    if (!path || !*path) GTEST_SKIP() << "set INKBLADE_COMBAT_SHOT to a PNG path";
    const char* at = std::getenv("INKBLADE_COMBAT_SECONDS");
    const float seconds = at ? std::strtof(at, nullptr) : 0.6f;
    render_test::Canvas canvas(1080, 1920);
    engine::Node* page = canvas.root()->CreateChild("Combat");
    page->anchorMin = {0, 0};
    page->anchorMax = {1, 1};
    page->sizeDelta = {0, 0};
    BuildGalleryCombat(page);
    for (float t = 0; t < seconds; t += 1.f / 60)
        canvas.scene.Tick(1.f / 60);
    canvas.Draw();
    EXPECT_TRUE(canvas.platform->SaveScreenshot(path));
}

}  // namespace
