// The battle's windows together: each one pauses the map and resumes it when it closes, the
// settings reach the stored preferences and the running map, the special event's two answers,
// the lesson's way to the hero's window, and the keys a desktop player expects.
#include <functional>
#include <string>

#include "data/color_style.h"
#include "data/string_definition.h"
#include "engine/core/prefs.h"
#include "engine/render/image.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"
#include "window_fixture.h"
#include "windows/confirm_window.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/message_window.h"
#include "windows/role_window.h"
#include "windows/setting_window.h"
#include "windows/shop_window.h"
#include "windows/special_event_window.h"

namespace {

using Size = MapController::Map_View_Size;
using engine::KeyCode;

// Helpers for what the window controller creates on the fly: messages and confirmation dialogs sit
// in containers of their own and have no fixed member to ask, so they are found through their
// parent nodes.
class WindowFlow : public WindowFixture {
  protected:
    // The count doubles as the index of the next message to be added, which the special event test
    // uses to fetch it.
    int Messages() const { return windows->tempMessageContainer->childCount(); }
    // Searches from the last child backwards, so the newest dialog on show wins. Inactive children
    // are skipped, and null means that no dialog is open.
    ConfirmWindow* Dialog() const {
        engine::Node* c = windows->tempWindowContainer.get();
        for (int i = c->childCount() - 1; i >= 0; --i)
            if (c->GetChild(i)->activeSelf())
                if (auto* w = c->GetChild(i)->GetComponent<ConfirmWindow>()) return w;
        return nullptr;
    }
};

// The windows exist from the launch on and are only switched on and off, so a fresh battle must
// have them all built but inactive.
TEST_F(WindowFlow, ClosedWindowsStandInactive) {
    for (engine::Node* n :
         {windows->roleWindow->node(), windows->shopWindow->node(), windows->settingWindow->node(),
          windows->specialEventWindow->node(), windows->levelReduceTeachingWindow->node()})
        EXPECT_FALSE(n->activeInHierarchy()) << n->name();
    EXPECT_FALSE(windows->isAnyWindowOpen());
}

// The cases share one battle and run in order: each must leave the map running and no window open,
// or the next one starts from a wrong state. The name is printed on failure, since the checks are
// the same for each case.
TEST_F(WindowFlow, EveryWindowPausesTheMapAndResumesItWhenItCloses) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"setting", [&] { Click(game->settingButton.get()); },
         [&] { Click(windows->settingWindow->closeButton.get()); }},
        {"hero", [&] { Click(game->playerButton.get()); },
         [&] { Click(windows->roleWindow->closeButton.get()); }},
        {"shop",
         [&] {
             // Opening the shop directly skips its button, so the pause is set here by hand; what
             // the case really proves is that closing lifts it.
             map->isPause(true);
             windows->OpenShopWindow(map, nullptr);
         },
         [&] { Click(windows->shopWindow->closeButton.get()); }},
        {"event, lying low", [&] { windows->OpenSpecialEventWindow(map); },
         [&] { Click(windows->specialEventWindow->noChangeButton.get()); }},
        {"event, more enemies", [&] { windows->OpenSpecialEventWindow(map); },
         [&] { Click(windows->specialEventWindow->moreEnemyButton.get()); }},
        {"lesson, then the hero's window",
         [&] { windows->OpenLevelReduce_TeachingWindow(map, Hero()); },
         [&] {
             // Here one window hands over to another. The pause has to survive the change, because
             // the map may resume only when the second window closes.
             Click(windows->levelReduceTeachingWindow->checkButton.get());
             // Still paused while the hero's window stands.
             EXPECT_TRUE(map->isPause());
             EXPECT_TRUE(windows->roleWindow->isOpen());
             EXPECT_EQ(windows->roleWindow->roleController.get(), Hero());
             // About thirty frames pass, so that anything the lesson still does after closing
             // would show up as a map that resumed too early.
             Run(0.5f);
             EXPECT_TRUE(map->isPause());
             Click(windows->roleWindow->closeButton.get());
         }},
    };
    for (const Case& c : cases) {
        c.open();
        EXPECT_TRUE(map->isPause()) << c.name;
        EXPECT_TRUE(windows->isAnyWindowOpen()) << c.name;
        c.close();
        EXPECT_FALSE(map->isPause()) << c.name;
        EXPECT_FALSE(windows->isAnyWindowOpen()) << c.name;
    }
}

TEST_F(WindowFlow, TheSpecialEventsAnswers) {
    // Both values are read before any answer is given, because the answers change them and the
    // checks compare against the start.
    const float wait = map->course.time_no_enough_enemy_to_trigger_special_event;
    const float rate = map->spawner.generateSpeed_rate;
    windows->OpenSpecialEventWindow(map);
    const int before = Messages();
    Click(windows->specialEventWindow->noChangeButton.get());
    EXPECT_EQ(Messages(), before);
    // Lying low doubles the wait until the event may come again, brings no message and leaves the
    // spawning rate alone. Doubling a float is exact, so plain equality is enough.
    EXPECT_EQ(map->course.time_no_enough_enemy_to_trigger_special_event, wait * 2);
    EXPECT_EQ(map->spawner.generateSpeed_rate, rate);

    windows->OpenSpecialEventWindow(map);
    Click(windows->specialEventWindow->moreEnemyButton.get());
    // Asserted, not just expected: the next line fetches the child at index `before`, which exists
    // only if a message was added. With 2 messages before, the count is 3 and the new one has
    // index 2.
    ASSERT_EQ(Messages(), before + 1);
    auto* message = windows->tempMessageContainer->GetChild(before)->GetComponent<MessageWindow>();
    EXPECT_EQ(message->contentLabel->text, StringDefinition::special_event_string_event_01_result);
    EXPECT_GT(map->spawner.generateSpeed_rate, rate);
}

TEST_F(WindowFlow, SettingsAreStoredAtOnceAppliedToTheMapAndReadAtTheNextLaunch) {
    Click(game->settingButton.get());
    SettingWindow* s = windows->settingWindow.get();
    // A fresh install: adaptive off, so the zoom row shows with Middle in white.
    EXPECT_TRUE(s->mapViewButtonContainer->activeSelf());
    EXPECT_EQ(s->mapViewButtonInner_middle->color, ColorStyle::white);
    EXPECT_EQ(s->mapViewButtonInner_large->color, ColorStyle::gray_102);

    Click(s->mapViewButton_large.get());
    // The preference is read while the window is still open, which shows that the choice is stored
    // by the click and not on closing.
    EXPECT_EQ(engine::Prefs::GetInt("mvl"), static_cast<int32_t>(Size::Large));
    EXPECT_EQ(map->MapViewSize(), static_cast<int32_t>(Size::Large));
    EXPECT_EQ(s->mapViewButtonInner_large->color, ColorStyle::white);
    EXPECT_EQ(s->mapViewButtonInner_middle->color, ColorStyle::gray_102);

    // Remembered before adaptive view hides the zoom row, to show that the row below moves into
    // the gap; a larger y is higher up.
    const float clickRowY = s->clickAvatarCheckDetailContainer->anchoredPosition.y;
    // The changer is a component beside the button on the same node, so the tap goes to that
    // node's MButton.
    Click(s->mapViewAdaptiveChangerButton->node()->GetComponent<MButton>());
    EXPECT_EQ(engine::Prefs::GetInt("mva"), 1);
    EXPECT_TRUE(map->isMapViewAdaptive());
    EXPECT_FALSE(s->mapViewButtonContainer->activeSelf());
    EXPECT_GT(s->clickAvatarCheckDetailContainer->anchoredPosition.y, clickRowY);  // moved up
    EXPECT_EQ(engine::Prefs::GetInt("mvl"), static_cast<int32_t>(Size::Large));    // kept for later

    Click(s->clickAvatarCheckDetailChangerButton->node()->GetComponent<MButton>());
    EXPECT_EQ(engine::Prefs::GetInt("cacd"), 1);
    EXPECT_TRUE(map->enableClickAvatarToCheckDetail);
    Click(s->enterGame_Meet_TooManyEnemy_Probabily_ChangerButton->node()->GetComponent<MButton>());
    EXPECT_EQ(engine::Prefs::GetInt("emtp"), 1);
    Click(s->closeButton.get());

    // The next launch reads them all back, the window opens as they were left.
    Launch();
    // These two are checked before the settings window is opened, so it is the launch that applies
    // the stored values to the map.
    EXPECT_TRUE(map->isMapViewAdaptive());
    EXPECT_TRUE(map->enableClickAvatarToCheckDetail);
    Click(game->settingButton.get());
    // Launch destroys the old scene and builds a new one, so the earlier pointer is dead and has
    // to be fetched again. The fixture renews its own pointers, such as `map` and `game`, by
    // itself.
    s = windows->settingWindow.get();
    EXPECT_TRUE(s->mapViewAdaptiveChangerButton->isOn());
    EXPECT_TRUE(s->clickAvatarCheckDetailChangerButton->isOn());
    EXPECT_TRUE(s->enterGame_Meet_TooManyEnemy_Probabily_ChangerButton->isOn());
    EXPECT_FALSE(s->mapViewButtonContainer->activeSelf());
    // Adaptive off again: the stored zoom comes back, selected and applied.
    Click(s->mapViewAdaptiveChangerButton->node()->GetComponent<MButton>());
    EXPECT_EQ(engine::Prefs::GetInt("mva"), 0);
    EXPECT_FALSE(map->isMapViewAdaptive());
    // Large was chosen before the relaunch and stayed stored while adaptive view was on, so
    // switching that off brings it back and not the default Middle.
    EXPECT_EQ(map->MapViewSize(), static_cast<int32_t>(Size::Large));
    EXPECT_EQ(s->mapViewButtonInner_large->color, ColorStyle::white);
}

// Three windows are left open at once and none is closed by its own button; entering the battle
// must close them all and also lift the pause they leave behind.
TEST_F(WindowFlow, EnteringTheBattleClosesTheWindowsLeftOpen) {
    Click(game->settingButton.get());
    windows->OpenRoleWindow(true, map, nullptr);
    windows->OpenShopWindow(map, nullptr);
    layers->ToGameLayer();
    EXPECT_FALSE(windows->settingWindow->isOpen());
    EXPECT_FALSE(windows->roleWindow->isOpen());
    EXPECT_FALSE(windows->shopWindow->isOpen());
    EXPECT_FALSE(map->isPause());
}

TEST_F(WindowFlow, EscapeClosesTheTopmostWindowOrAsksToLeave) {
    Click(game->settingButton.get());
    Key(KeyCode::Escape);
    EXPECT_FALSE(windows->settingWindow->isOpen());
    EXPECT_FALSE(map->isPause());
    // One press does one thing: the Escape that closed the settings must not go on to raise the
    // exit question.
    EXPECT_FALSE(Dialog());

    // No window: the exit question; Escape again cancels it and the battle goes on.
    Key(KeyCode::Escape);
    ASSERT_TRUE(Dialog());
    EXPECT_TRUE(map->isPause());
    Key(KeyCode::Escape);
    EXPECT_FALSE(Dialog());
    EXPECT_FALSE(map->isPause());

    // The special event must be answered.
    windows->OpenSpecialEventWindow(map);
    Key(KeyCode::Escape);
    // Escape neither closes the event nor raises the exit question over it, so only one of its two
    // answers gets the player out.
    EXPECT_TRUE(windows->specialEventWindow->isOpen());
    EXPECT_FALSE(Dialog());
    // Answered by a click, so that the next Escape finds no window open and raises the exit
    // question.
    Click(windows->specialEventWindow->noChangeButton.get());

    // Enter confirms the exit question: back to the title.
    Key(KeyCode::Escape);
    ASSERT_TRUE(Dialog());
    Key(KeyCode::Enter);
    EXPECT_TRUE(layers->originalLayer->node()->activeSelf());
}

TEST_F(WindowFlow, EscapeOnThePreparationScreenGoesBackToTheTitle) {
    // Replaces the battle that SetUp has started with a launch onto the preparation screen.
    Launch("prepare");
    ASSERT_TRUE(layers->prepareLayer->node()->activeSelf());
    Key(KeyCode::Escape);
    EXPECT_TRUE(layers->originalLayer->node()->activeSelf());
    EXPECT_FALSE(layers->prepareLayer->node()->activeSelf());
}

// Enter stands for the lesson's own button: it closes the lesson and opens the hero's window with
// the map still paused. Escape then closes that window and the battle goes on.
TEST_F(WindowFlow, EnterLeadsTheLessonOnToTheHerosWindow) {
    windows->OpenLevelReduce_TeachingWindow(map, Hero());
    Key(KeyCode::Enter);
    EXPECT_FALSE(windows->levelReduceTeachingWindow->isOpen());
    EXPECT_TRUE(windows->roleWindow->isOpen());
    EXPECT_TRUE(map->isPause());
    Key(KeyCode::Escape);
    EXPECT_FALSE(map->isPause());
}

TEST_F(WindowFlow, TheAutoplayBotAnswersTheWindowsThatWaitForAnAnswer) {
    // A second launch is needed because autoplay is chosen when the scene is built. The wait is
    // read after it, from the new map.
    Launch("battle", true);
    const float wait = map->course.time_no_enough_enemy_to_trigger_special_event;
    windows->OpenLevelReduce_TeachingWindow(map, Hero());
    scene->Tick(kDt);
    // One frame is enough for the bot to get through the lesson, and no window is left open behind
    // it, not even the hero's.
    EXPECT_FALSE(windows->isAnyWindowOpen());
    EXPECT_FALSE(map->isPause());
    windows->OpenSpecialEventWindow(map);
    scene->Tick(kDt);
    EXPECT_FALSE(windows->isAnyWindowOpen());
    // The doubled wait tells which answer the bot gave: lying low, not more enemies.
    EXPECT_EQ(map->course.time_no_enough_enemy_to_trigger_special_event, wait * 2);
    // The result screen is left for whoever watches.
    windows->OpenGameResultWindow(map, Hero(), true);
    scene->Tick(kDt);
    // The result is shown in the hero's window, which must still be in its end-of-game state after
    // a frame in which the bot could have closed it.
    EXPECT_TRUE(windows->roleWindow->isEndGame());
}

}  // namespace
