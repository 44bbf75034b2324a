/*
 * Registers a listener for each kind of touch event on a panel, writes what arrives into a list of
 * text lines and compares the list with the expected order. Positions are given from the panel's
 * centre. The tests cover which pointers are heard, and that removed or reset listeners stay
 * silent.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "kit/widgets/touch_panel.h"
#include "widget_fixture.h"

namespace {

using engine::Input;
using engine::Vec2;
using namespace widget_test;

class TouchPanelTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        panel = Box(root(), "panel", {500, 500}, {200, 200})->AddComponent<MTouchPanel>();
        // The inner lambda copies the label because it outlives both this helper and SetUp.
        auto note = [this](const char* what) {
            return
                [this, what](Vec2 p) { lines.push_back(fmt::format("{} {} {}", what, p.x, p.y)); };
        };
        panel->RegisterDownEvent(note("down"));
        panel->RegisterMoveEvent(note("move"));
        panel->RegisterUpEvent(note("up"));
        panel->RegisterClickEvent(note("click"));
        panel->RegisterExitEvent(note("exit"));
    }
    MTouchPanel* panel = nullptr;
    Lines lines;
};

TEST_F(TouchPanelTest, PrimaryPointerEventsArriveInPanelSpace) {
    struct Case {
        const char* what;
        int32_t pointer;
        bool firstFingerHeld;
        Lines expect;
    };
    // The panel's centre is {500, 500}, so a press at {450, 520} reads -50 20. A lifted finger is
    // gone and so leaves the panel, while the mouse still hovers there and sends no exit. A second
    // finger is ignored while the first is held, even outside the panel.
    const Case cases[] = {
        {"first finger",
         1,
         false,
         {"down -50 20", "move -20 20", "up -20 20", "click -20 20", "exit -20 20"}},
        {"mouse", 0, false, {"down -50 20", "move -20 20", "up -20 20", "click -20 20"}},
        {"second finger", 2, true, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.firstFingerHeld) Input::InjectPointerDown(1, {100, 1800});
        // Also drops the exit line left by the mouse move that ends the previous case.
        lines.clear();
        Input::InjectPointerDown(k.pointer, {450, 520});
        Input::InjectPointerMove(k.pointer, {480, 520});
        Input::InjectPointerUp(k.pointer, {480, 520});
        EXPECT_EQ(lines, k.expect);
        if (k.firstFingerHeld) Input::InjectPointerUp(1, {100, 1800});
        Input::InjectPointerMove(0, {1000, 1800});  // the mouse leaves the panel
    }
}

TEST_F(TouchPanelTest, RemovedAndResetListenersAreNotCalled) {
    int extra = 0;
    auto id = panel->RegisterDownEvent([&](Vec2) { ++extra; });
    Input::InjectClick(1, {500, 500});
    panel->RemoveDownEvent(id);
    Input::InjectClick(1, {500, 500});
    EXPECT_EQ(extra, 1);
    panel->ResetTouchEvents();
    lines.clear();
    Input::InjectClick(1, {500, 500});
    EXPECT_TRUE(lines.empty());
}

}  // namespace
