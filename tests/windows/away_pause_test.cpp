// The player going away mid-battle: the battle stops under the leave-or-stay dialog and the
// music falls; coming back raises the music and nothing else, so the battle waits for the
// player's answer.
#include "window_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/input/app_events.h"
#include "shell/audio_controller.h"
#include "windows/confirm_window.h"
#include "windows/setting_window.h"

using engine::AppEvent;
using engine::AppEvents;

namespace {

class AwayPauseTest : public WindowFixture {
  protected:
    float Music() const { return AudioController::instance->bgMusic_battle->volume(); }
    int Dialogs() const {
        int n = 0;
        engine::Node* c = windows->tempWindowContainer.get();
        for (int i = 0; i < c->childCount(); ++i)
            n += c->GetChild(i)->activeSelf() && c->GetChild(i)->GetComponent<ConfirmWindow>();
        return n;
    }
};

TEST_F(AwayPauseTest, LeavingPausesUnderTheDialogAndComingBackDoesNotResume) {
    const std::pair<AppEvent, AppEvent> ways[] = {
        {AppEvent::FocusLost, AppEvent::FocusGained},
        {AppEvent::Minimised, AppEvent::Restored},
        {AppEvent::Hidden, AppEvent::Shown},
        {AppEvent::EnteringBackground, AppEvent::EnteredForeground},
    };
    for (auto [leave, back] : ways) {
        SCOPED_TRACE(static_cast<int>(leave));
        Launch();
        Run(0.5f);
        const float music = Music();
        ASSERT_FALSE(map->isPause());
        AppEvents::Inject(leave);
        EXPECT_TRUE(map->isPause());
        EXPECT_EQ(Dialogs(), 1);
        EXPECT_NEAR(Music(), music * AudioController::awayMusicRatio, 1e-6f);
        AppEvents::Inject(leave);  // a second notice of the same absence
        EXPECT_EQ(Dialogs(), 1);

        AppEvents::Inject(back);
        Run(1.f);
        EXPECT_TRUE(map->isPause()) << "coming back must not resume on its own";
        EXPECT_EQ(Dialogs(), 1);
        EXPECT_NEAR(Music(), music, 1e-6f);
    }
}

// The player answers "stay" after coming back: the battle goes on.
TEST_F(AwayPauseTest, StayingAfterComingBackResumes) {
    Run(0.5f);
    AppEvents::Inject(AppEvent::FocusLost);
    AppEvents::Inject(AppEvent::FocusGained);
    Key(engine::KeyCode::Escape);  // cancels the dialog: stay
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_FALSE(map->isPause());
}

// A window already holds the battle: leaving adds no dialog, and closing the window later
// resumes as it always did.
TEST_F(AwayPauseTest, AnOpenWindowKeepsTheBattleWithoutASecondPause) {
    Click(game->settingButton.get());
    ASSERT_TRUE(map->isPause());
    AppEvents::Inject(AppEvent::FocusLost);
    EXPECT_EQ(Dialogs(), 0);
    AppEvents::Inject(AppEvent::FocusGained);
    Click(windows->settingWindow->closeButton.get());
    EXPECT_FALSE(map->isPause());
}

// Away from the title, only the music falls.
TEST_F(AwayPauseTest, OnTheTitleOnlyTheMusicFalls) {
    Launch("title");
    AppEvents::Inject(AppEvent::FocusLost);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_TRUE(AudioController::instance->isPlayerAway());
    AppEvents::Inject(AppEvent::FocusGained);
    EXPECT_FALSE(AudioController::instance->isPlayerAway());
}

}  // namespace
