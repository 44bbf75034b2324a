// Screenshots: a PNG of the drawn frame at the surface's size, and a clear failure otherwise.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/log.h"
#include "render_fixture.h"
#include "support/temp_dir.h"

namespace render_test {
namespace {

// The two sizes differ in shape as well as scale, so the sample points are found through the
// letterbox mapping instead of fixed pixel positions.
TEST(Screenshot, WritesAPngOfTheFrameAtTheSurfaceSize) {
    struct Case {
        int w, h;
    };
    const test_support::TempDir temp;
    for (Case c : {Case{540, 960}, Case{800, 600}}) {
        Canvas canvas(c.w, c.h);
        Canvas::Fill(Canvas::Box(canvas.root(), 0, 0, 540, 1920), Color(1, 0, 0, 1));
        canvas.Draw();
        // Into a folder that does not exist yet.
        auto path = temp / std::to_string(c.w) / "sub" / "shot.png";
        ASSERT_TRUE(canvas.platform->SaveScreenshot(path.string()));
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        EXPECT_EQ(loaded->w, c.w);
        EXPECT_EQ(loaded->h, c.h);
        // Puts red in the lowest byte, as Unpack expects, whatever format the loader chose.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        ASSERT_NE(rgba, nullptr);
        // Canvas x = 270 is the middle of the 540-wide red box, while 810 lies to its right, where
        // the background shows.
        const engine::Vec2 redPixel =
            engine::CanvasToWindow(canvas.platform->letterbox()).Apply({270, 960});
        const engine::Vec2 paperPixel =
            engine::CanvasToWindow(canvas.platform->letterbox()).Apply({810, 960});
        auto at = [&](engine::Vec2 p) {
            // The pitch counts bytes and may include padding, so it is divided by 4 to step in
            // whole pixels.
            auto* row = static_cast<uint32_t*>(rgba->pixels) + int(p.y) * (rgba->pitch / 4);
            return Unpack(row[int(p.x)]);
        };
        EXPECT_TRUE(Near(at(redPixel), kRed)) << at(redPixel);
        EXPECT_TRUE(Near(at(paperPixel), kPaper)) << at(paperPixel);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
        // Two levels up from the file is the folder named after the width, so the whole tree made
        // in this round goes.
        std::filesystem::remove_all(path.parent_path().parent_path());
    }
}

// Draw is deliberately not called, so the screenshot has to render the scene itself. The check
// then reads the surface, not the file, at the centre of the default 540 x 960 window.
TEST(Screenshot, TakenBeforeAnyDrawShowsTheCurrentScene) {
    Canvas canvas;
    Canvas::Fill(Canvas::Box(canvas.root(), 0, 0, 1080, 1920), Color(1, 0, 0, 1));
    const test_support::TempDir temp;
    auto dir = temp / "shots";
    auto path = dir / "first.png";
    ASSERT_TRUE(canvas.platform->SaveScreenshot(path.string()));
    ASSERT_TRUE(canvas.platform->ReadPixels(canvas.pixels, canvas.width, canvas.height));
    EXPECT_TRUE(Near(canvas.At(270, 480), kRed)) << canvas.At(270, 480);
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, AnUnwritablePathFailsWithALineNamingIt) {
    Canvas canvas;
    // A frame exists before the failing saves, so the path is what makes them fail.
    canvas.Draw();
    std::string logged;
    engine::Log::SetCapture([&](engine::Log::Level, std::string_view line) { logged += line; });
    const test_support::TempDir temp;
    auto dir = temp / "shots";
    std::filesystem::create_directories(dir);
    // The link's target folder exists but the target file does not, so a save that followed the
    // link could create it and be noticed at the end.
    std::filesystem::create_directories(temp / "elsewhere");
    ASSERT_EQ(::mkfifo((dir / "fifo.png").c_str(), 0600), 0);
    std::filesystem::create_symlink(temp / "elsewhere" / "out.png", dir / "link.png");
    // A folder where the file should be, a full device (whose writes fail, though opening it
    // works), a FIFO that would block, and a link out of the folder.
    std::filesystem::create_directories(dir / "taken.png");
    for (const std::string& path : {(dir / "taken.png").string(), std::string("/dev/full"),
                                    (dir / "fifo.png").string(), (dir / "link.png").string()}) {
        // Emptied each round, so a path found in the log comes from this attempt.
        logged.clear();
        EXPECT_FALSE(canvas.platform->SaveScreenshot(path)) << path;
        EXPECT_NE(logged.find(path), std::string::npos) << logged;
        EXPECT_EQ(logged.find("screenshot written"), std::string::npos) << logged;
    }
    // Drops the handler, which holds a reference to the local string, before that string is
    // destroyed.
    engine::Log::SetCapture({});
    EXPECT_FALSE(std::filesystem::exists(temp / "elsewhere" / "out.png"));
}

}  // namespace
}  // namespace render_test
