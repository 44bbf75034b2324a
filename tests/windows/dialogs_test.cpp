// The confirm dialog and the short message, from the game's own templates, driven by clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "kit/widgets/base_button.h"
#include "kit/widgets/m_text.h"
#include "kit/widgets/tap_guard.h"
#include "scene/shell_builders.h"
#include "windows/confirm_window.h"
#include "windows/message_window.h"
#include "windows/window_controller.h"

using engine::Input;
using engine::Node;

namespace {

// One simulated frame. Time in these tests moves only by such ticks, so results do not depend on
// the speed of the machine.
constexpr float kDt = 1.f / 60.f;

// A scene holding just the windows, with no battle behind them. Dialogs and messages are created
// through the window controller and live in its two temporary containers, whose child counts tell
// the tests what is still open.
class DialogsTest : public ::testing::Test {
  protected:
    // Input is static and outlives a test, so it is cleared on both sides: a click injected by one
    // test cannot reach the next.
    void SetUp() override {
        Input::Reset();
        windows = BuildWindows(scene.root());
    }
    void TearDown() override { Input::Reset(); }
    // Rounds up to whole frames, so even a very short positive time ticks once, while zero ticks
    // not at all.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt)
            scene.Tick(kDt);
    }
    // A player's tap, once the dialog takes taps (TapGuard).
    void Click(MButton* button) {
        // Waits at most 120 frames, two seconds. If the guard never lets go, the loop still ends
        // and the test fails on its expectations instead of hanging.
        for (int i = 0; i < 120 && TapGuard::Blocks(button->node()); ++i)
            scene.Tick(kDt);
        // Read after the wait, because the ticks above may have moved the button.
        const engine::Vec3 p = button->node()->position();
        // The click is only queued here; the tick that follows delivers it, so the caller can
        // check its effects as soon as Click returns.
        Input::InjectClick(0, {p.x, p.y});
        scene.Tick(kDt);
    }
    // The callbacks hold the vector by reference, so it must outlive the dialog. The tag is
    // copied, since the string passed in may be a temporary that is gone before a button is
    // tapped.
    ConfirmWindow* Pop(std::vector<std::string>& calls, const std::string& tag) {
        ConfirmWindow* w = windows->PopConfirmWindow(
            "确认放弃本局游戏吗？\r\n退出后将无法恢复本场战斗！", "离开", "留下",
            [&calls, tag] { calls.push_back(tag + " confirm"); },
            [&calls, tag] { calls.push_back(tag + " cancel"); });
        Run(0.5f);  // the frame has popped open
        return w;
    }
    engine::Scene scene;
    LogCapture log;
    WindowController* windows = nullptr;
};

// Both dialogs are open at once and come from one template, so a callback shared between them
// would show up as a wrong or repeated entry in the list.
TEST_F(DialogsTest, EachDialogRunsItsOwnCallbackOnceAfterItIsGone) {
    std::vector<std::string> calls;
    ConfirmWindow* first = Pop(calls, "first");
    ConfirmWindow* second = Pop(calls, "second");
    EXPECT_EQ(first->contentLabel->text, "确认放弃本局游戏吗？\r\n退出后将无法恢复本场战斗！");
    EXPECT_EQ(first->confirmLabel->text, "离开");
    EXPECT_EQ(first->cancelLabel->text, "留下");
    // A reference that turns false when the node is destroyed, which a raw pointer could not tell.
    engine::Ref<Node> secondNode = second->node();
    // Replaces the callback that Pop installed, so the list gains "closed" and not "second
    // cancel". A destroyed node and an inactive one both count as closed.
    second->cancelCallback = [&calls, secondNode] {
        // Already closed when the callback runs.
        calls.push_back(secondNode && secondNode->activeSelf() ? "open" : "closed");
    };
    Click(second->cancelButton.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(secondNode);
    EXPECT_EQ(windows->tempWindowContainer->childCount(), 1);

    Click(first->confirmButton.get());
    // The whole list is compared, so a second run of either callback would fail here too.
    EXPECT_EQ(calls, (std::vector<std::string>{"closed", "first confirm"}));
    EXPECT_EQ(windows->tempWindowContainer->childCount(), 0);
}

TEST_F(DialogsTest, ConfirmOnlyCentresTheConfirmButtonAndHidesCancel) {
    std::vector<std::string> calls;
    ConfirmWindow* w = Pop(calls, "d");
    // Taken before the reopening, which moves the button to x = 0 and must leave its height alone.
    const float laidOutY = w->originalConfirmButtonPosition.y;
    // Reopens a dialog that is already open. The new callback takes the place of "d confirm", and
    // the earlier cancel callback is dropped.
    w->OpenWithConfirmOnly("只有一个按钮", [&calls] { calls.push_back("only"); });
    Run(0.5f);
    EXPECT_FALSE(w->cancelButton->node()->activeInHierarchy());
    EXPECT_EQ(w->confirmButton->node()->anchoredPosition, engine::Vec2(0, laidOutY));
    EXPECT_EQ(w->confirmLabel->text, "离开");  // keeps its text
    EXPECT_FALSE(w->cancelCallback);
    Click(w->confirmButton.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
}

TEST_F(DialogsTest, DialogWithoutCallbacksSimplyCloses) {
    ConfirmWindow* w = windows->PopConfirmWindow("内容", "确认", "取消", nullptr, nullptr);
    Run(0.5f);
    Click(w->confirmButton.get());
    EXPECT_EQ(windows->tempWindowContainer->childCount(), 0);
}

TEST_F(DialogsTest, MessageIsAtLeastItsMinimumAndGrowsWithItsText) {
    MessageWindow* one = windows->PopMessage("商人已至");
    EXPECT_EQ(one->node()->size().y, 120.f);
    EXPECT_EQ(one->node()->anchoredPosition, engine::Vec2(0, 675));

    MessageWindow* many = windows->PopMessage("第一行\r\n第二行\r\n第三行\r\n第四行");
    const float needed = many->contentLabel->preferredHeight();
    // Makes sure that four lines really exceed the minimum; otherwise the next check would not
    // show growth.
    EXPECT_GT(needed + 40, 120.f);
    EXPECT_FLOAT_EQ(many->node()->size().y, needed + 40);
    // The template stays as it was.
    EXPECT_EQ(windows->messageWindowTemplate->node()->size().y, 120.f);
    EXPECT_EQ(windows->messageWindowTemplate->contentLabel->text, "");
}

TEST_F(DialogsTest, MessagesStackFadeInAndRemoveThemselves) {
    MessageWindow* a = windows->PopMessage("甲");
    MessageWindow* b = windows->PopMessage("乙");
    ASSERT_NE(a, b);
    EXPECT_EQ(windows->tempMessageContainer->childCount(), 2);
    EXPECT_EQ(a->contentLabel->color.a, 0.f);  // starts invisible
    Run(0.6f);
    EXPECT_GT(a->contentLabel->color.a, 0.9f);
    Run(3);
    EXPECT_EQ(windows->tempMessageContainer->childCount(), 0);
}

// Both calls return null and log the reason, so a caller has to be ready for a null window.
TEST_F(DialogsTest, MissingTemplatesAreReportedNotCrashed) {
    windows->confirmWindowTemplate = nullptr;
    windows->messageWindowTemplate = nullptr;
    EXPECT_EQ(windows->PopConfirmWindow("内容", "确认", "取消", nullptr, nullptr), nullptr);
    EXPECT_EQ(windows->PopMessage("消息"), nullptr);
    EXPECT_TRUE(log.Contains("no confirm dialog template"));
    EXPECT_TRUE(log.Contains("no message template"));
}

}  // namespace
