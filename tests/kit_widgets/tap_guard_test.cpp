// A window that has only just appeared takes no tap: a finger that was busy steering must not
// answer for the player. Once its moment has passed, taps land as before.
#include "kit/widgets/tap_guard.h"

#include "kit/widgets/m_button.h"
#include "widget_fixture.h"

namespace {

using engine::Input;
using engine::Node;
using engine::Vec2;
using namespace widget_test;

class TapGuardTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        window = Box(root(), "window", {540, 960}, {1080, 1920});
        window->AddComponent<TapGuard>();
        button = Box(window, "button", {540, 960}, {200, 100})->AddComponent<MButton>();
        button->SetClickEvent([this] { ++clicks; });
        window->SetActive(false);
    }
    void Open() {
        window->SetActive(true);
        guard = window->GetComponent<TapGuard>();
    }
    void Frame(float dt) { scene.Tick(dt); }

    Node* window = nullptr;
    MButton* button = nullptr;
    TapGuard* guard = nullptr;
    int clicks = 0;
    const Vec2 on{540, 960};
};

TEST_F(TapGuardTest, TapsInTheFirstMomentAreIgnoredAndLaterOnesLand) {
    struct Case {
        float after;  // seconds since the window appeared
        int clicks;
    };
    const Case cases[] = {{0, 0}, {0.1f, 0}, {0.35f, 0}, {0.45f, 1}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        window->SetActive(false);
        clicks = 0;
        Open();
        Frame(c.after);
        Input::InjectClick(0, on);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(guard->ready(), c.clicks == 1);
    }
}

// A press that began in the guarded moment is not the player's answer, even if it ends later.
TEST_F(TapGuardTest, APressBegunTooSoonDoesNotClickWhenItEndsLater) {
    Open();
    Frame(0.1f);
    Input::InjectPointerDown(1, on);
    Frame(0.5f);
    Input::InjectPointerUp(1, on);
    EXPECT_EQ(clicks, 0);
    Input::InjectClick(1, on);
    EXPECT_EQ(clicks, 1);
}

// Each opening starts its own moment; the button's own operation (keys, bots) is never held.
TEST_F(TapGuardTest, EveryOpeningGuardsAgainAndOperationsAreNotHeld) {
    Open();
    Frame(1);
    window->SetActive(false);
    Frame(1);
    Open();
    Input::InjectClick(0, on);
    EXPECT_EQ(clicks, 0);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // A button outside any guard is never held.
    MButton* free = Box(root(), "free", {100, 100}, {80, 80})->AddComponent<MButton>();
    free->SetClickEvent([this] { ++clicks; });
    Input::InjectClick(0, {100, 100});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
