#pragma once
// A scene whose nodes are laid out in canvas coordinates (its input starts empty), with the
// buttons' shared switches reset around every test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "kit/widgets/base_button.h"

namespace widget_test {

using Lines = std::vector<std::string>;

// A child centred on `centre` of the parent's lower-left frame (the canvas under the root), with
// an Image that takes hits.
inline engine::Node* Box(engine::Node* parent, const std::string& name, engine::Vec2 centre,
                         engine::Vec2 size) {
    engine::Node* n = parent->CreateChild(name);
    n->anchorMin = n->anchorMax = {0, 0};
    n->anchoredPosition = centre;
    n->sizeDelta = size;
    n->AddComponent<engine::Image>();
    return n;
}

class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }
    static void Restore() {
        BaseButton::bEnableMultiTouch = false;
        BaseButton::rootPlayClickButtonEffect = nullptr;
    }
    engine::Node* root() { return scene.root(); }
    // Frames of a fixed length.
    void Run(float seconds, float frame = 0.25f) {
        for (float t = 0; t < seconds; t += frame)
            scene.Tick(frame);
    }

    engine::Scene scene;
    LogCapture log;
};

}  // namespace widget_test
