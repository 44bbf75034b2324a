/*
 * Gives render tests a scene, a windowless platform to draw it and helpers to judge the resulting
 * colours. A test hangs boxes under the root, gives them a fill and calls Draw, which copies the
 * frame into the canvas's pixel buffer. The lookups read that copy, so scene changes show only
 * after another Draw. Colours are compared as unpacked integer channels with a small tolerance.
 */
#pragma once
// Draws a scene with the headless platform and reads the pixels back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/image.h"

namespace render_test {

using engine::Color;
using engine::Image;
using engine::Node;

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Red is in the lowest byte, so 0xff0000ff unpacks to (255, 0, 0, 255).
inline Rgba Unpack(uint32_t p) {
    return {int(p & 0xff), int((p >> 8) & 0xff), int((p >> 16) & 0xff), int(p >> 24)};
}

// Alpha is not compared, and a difference equal to the tolerance still passes.
inline bool Near(Rgba c, Rgba want, int tolerance = 3) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, Rgba c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kPaper{0xEF, 0xE8, 0xD8, 255};
constexpr Rgba kBar{0xE2, 0xD8, 0xC3, 255};

class Canvas {
  public:
    // A failed creation is recorded without stopping, since gtest's fatal assertions cannot be
    // used in a constructor. The platform is then null.
    explicit Canvas(int pixelsWide = 540, int pixelsHigh = 960) {
        std::string error;
        engine::SdlPlatform::Config config;
        config.headless = true;
        config.width = pixelsWide;
        config.height = pixelsHigh;
        platform = engine::SdlPlatform::Create(config, error);
        if (!platform) ADD_FAILURE() << "headless platform: " << error;
    }

    // A child of `parent` covering (x, y, w, h) from the parent's lower-left corner, pivot at
    // its lower-left corner too.
    static Node* Box(Node* parent, float x, float y, float w, float h) {
        Node* n = parent->CreateChild("Box");
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the box's
        // whole size.
        n->anchorMin = n->anchorMax = {0, 0};
        n->pivot = {0, 0};
        n->anchoredPosition = {x, y};
        n->sizeDelta = {w, h};
        return n;
    }
    static Image* Fill(Node* n, Color color, Image::Shape shape = Image::Shape::Rectangle) {
        return n->AddComponentWith<Image>([&](Image& i) {
            i.color = color;
            i.shape = shape;
        });
    }
    Node* root() { return scene.root(); }

    // A failed assertion leaves only this function; the calling test carries on.
    void Draw() {
        ASSERT_TRUE(platform);
        platform->Draw(scene);
        ASSERT_TRUE(platform->ReadPixels(pixels, width, height));
    }
    // The window pixel at (x, y) from the top-left.
    Rgba At(int x, int y) const {
        // Outside the frame, or before a Draw, the answer is a colour far from any real one, so
        // Near rejects it.
        if (x < 0 || y < 0 || x >= width || y >= height) return {-999, -999, -999, -999};
        return Unpack(pixels[static_cast<size_t>(y) * width + x]);
    }
    // The pixel showing a design-canvas point (y up).
    Rgba AtCanvas(float x, float y) const {
        // Rounding down matters left of or above the window: -0.5 becomes -1 and is rejected by
        // At, where a plain cast would give pixel 0.
        engine::Vec2 p = engine::CanvasToWindow(platform->letterbox()).Apply({x, y});
        return At(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }

    // Declared before the platform, so it is destroyed after it.
    engine::Scene scene;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

}  // namespace render_test
