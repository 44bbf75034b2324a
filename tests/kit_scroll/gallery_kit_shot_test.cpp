// A PNG of the kit page, for a person to look at: INKBLADE_KIT_SHOT=/path/kit.png runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../render/render_fixture.h"
#include "engine/input/input.h"
#include "scene/gallery_kit.h"

namespace {

TEST(GalleryKitShot, WritesThePageWhenAsked) {
    const char* path = std::getenv("INKBLADE_KIT_SHOT");
    if (!path || !*path) GTEST_SKIP() << "set INKBLADE_KIT_SHOT to a PNG path";
    render_test::Canvas canvas(1080, 1920);
    engine::Node* page = canvas.root()->CreateChild("Kit");
    page->anchorMin = {0, 0};
    page->anchorMax = {1, 1};
    page->sizeDelta = {0, 0};
    BuildGalleryKit(page);
    engine::Input::InjectScroll({290, 1230}, {0, -2.5f});  // the list a little way down
    // A finger holds the joystick north-east; the mouse holds the long-press button down.
    engine::Input::InjectPointerDown(1, {749, 1500});
    engine::Input::InjectPointerMove(1, {760, 1500});
    engine::Input::InjectPointerMove(1, {820, 1580});
    engine::Input::InjectPointerDown(0, {990, 1194});
    for (int i = 0; i < 66; ++i)
        canvas.scene.Tick(1.f / 60);
    canvas.Draw();
    EXPECT_TRUE(canvas.platform->SaveScreenshot(path));
}

}  // namespace
