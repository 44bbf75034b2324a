// The windows that open over a battle by themselves (the special event, the lesson) ignore the
// taps of their first moment: a finger that was steering does not answer for the player. The
// autoplay bot answers through the windows' operations and is not held.
#include "window_fixture.h"

#include "windows/level_reduce_teaching_window.h"
#include "windows/role_window.h"
#include "windows/special_event_window.h"

using engine::Input;

namespace {

class MisTap : public WindowFixture {
  protected:
    // A tap at once, as a finger lifting right after the window appeared would give.
    void TapNow(MButton* b) {
        const engine::Vec3 p = b->node()->position();
        Input::InjectClick(1, {p.x, p.y});
        scene->Tick(kDt);
    }
};

TEST_F(MisTap, TheSpecialEventTakesNoAnswerInItsFirstMoment) {
    Run(0.5f);
    windows->OpenSpecialEventWindow(map);
    SpecialEventWindow* w = windows->specialEventWindow.get();
    TapNow(w->moreEnemyButton.get());
    EXPECT_TRUE(w->isOpen());
    EXPECT_TRUE(map->isPause());
    Run(0.2f);
    TapNow(w->moreEnemyButton.get());
    EXPECT_TRUE(w->isOpen()) << "still inside the moment";
    Run(0.3f);
    TapNow(w->noChangeButton.get());
    EXPECT_FALSE(w->isOpen());
    EXPECT_FALSE(map->isPause());
}

TEST_F(MisTap, TheLessonTakesNoTapInItsFirstMoment) {
    Run(0.5f);
    windows->OpenLevelReduce_TeachingWindow(map, Hero());
    LevelReduceTeachingWindow* w = windows->levelReduceTeachingWindow.get();
    TapNow(w->checkButton.get());
    EXPECT_TRUE(w->isOpen());
    EXPECT_FALSE(windows->roleWindow->isOpen());
    Run(0.5f);
    TapNow(w->checkButton.get());
    EXPECT_FALSE(w->isOpen());
    EXPECT_TRUE(windows->roleWindow->isOpen());
}

TEST_F(MisTap, TheBotsAnswersLandInTheFrameTheWindowOpens) {
    Launch("battle", true);
    Run(0.5f);
    windows->OpenSpecialEventWindow(map);
    scene->Tick(kDt);
    EXPECT_FALSE(windows->specialEventWindow->isOpen());
    EXPECT_FALSE(map->isPause());
}

}  // namespace
