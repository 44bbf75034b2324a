// The role window: the books' order, the hero's four pages and the enemy's view, selection in
// a page, and the end-of-battle screen with its two ways out.
#include <memory>
#include <string>
#include <vector>

#include "data/save_controller.h"
#include "data/string_definition.h"
#include "engine/render/image.h"
#include "shell/audio_controller.h"
#include "shell/original_layer.h"
#include "window_fixture.h"
#include "windows/player_card.h"
#include "windows/role_pages.h"
#include "windows/role_window.h"

namespace {

// Fills in only the name and the quality of the row; together with the level they are all the
// order depends on here. Level 0 stands for a book not yet learned.
SkillData_With_Level Book(const std::string& name, int32_t rare, int32_t level) {
    auto row = std::make_shared<TextItem_Skill>();
    row->name = name;
    row->rare = rare;
    return {row, level};
}

// Reduces a list to its names, so that a failed comparison prints a readable order.
std::vector<std::string> Order(const std::vector<SkillData_With_Level>& list) {
    std::vector<std::string> out;
    for (const auto& e : list)
        out.push_back(e.skill->name);
    return out;
}

// In the first case c and b share quality 3, so level 4 goes before level 1. Next comes d with
// quality 2, although its level 9 is the highest of all, and a with quality 1 is last.
TEST(SkillBookOrder, LearnedFirstByQualityThenLevelThenTheUnlearnedByQuality) {
    struct Case {
        std::vector<SkillData_With_Level> books;
        std::vector<std::string> order;
    };
    // In the second case z1 and z2 tie in both quality and level, so the sort has to keep equal
    // entries in their incoming order.
    const Case cases[] = {
        // Learned by quality, high first; equal quality keeps the higher level first.
        {{Book("a", 1, 5), Book("b", 3, 1), Book("c", 3, 4), Book("d", 2, 9)},
         {"c", "b", "d", "a"}},
        // Unlearned ones follow, by quality; equal ones keep their table order.
        {{Book("z1", 1, 0), Book("l", 1, 2), Book("z5", 5, 0), Book("z2", 1, 0)},
         {"l", "z5", "z1", "z2"}},
        // A high quality never lifts an unlearned book over a learned one.
        {{Book("u", 6, 0), Book("k", 1, 1)}, {"k", "u"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // SortBooks works in place and the cases are const, so each one is sorted in a copy.
        std::vector<SkillData_With_Level> list = c.books;
        SkillPanel::SortBooks(list);
        EXPECT_EQ(Order(list), c.order);
    }
}

// Reaches the role window through the controller at each call instead of keeping a pointer, and
// finds some enemy of the running battle to show in it.
class RoleWindowTest : public WindowFixture {
  protected:
    RoleWindow* window() const { return windows->roleWindow.get(); }
    RoleController* AnEnemy() const {
        // Slots of the list may be empty, so each is tested before use.
        for (const auto& r : map->roles)
            if (r && !r->bPlayer) return r.get();
        return nullptr;
    }
    // Looks at the node's own switch and not at its parents', so a node can count as shown inside
    // a hidden page. A missing node counts as hidden.
    static bool Shown(const engine::Ref<engine::Node>& n) { return n && n->activeSelf(); }
};

// Walks through the pages in one opening of the window, comparing each label with the hero's live
// numbers, so that a change of the balance tables does not break the test.
TEST_F(RoleWindowTest, TheHerosPagesShowHisNumbers) {
    Click(game->playerButton.get());
    RoleWindow* w = window();
    ASSERT_TRUE(w->isOpen());
    EXPECT_TRUE(map->isPause());
    EXPECT_TRUE(Shown(w->pageButtonContainer));
    EXPECT_EQ(w->currentPage, RoleWindow::Page_Name::Attribute);
    AttributePanel* a = w->attributePanel.get();
    EXPECT_EQ(a->levelLabel->text, "等级：1");
    // Shows what is still missing to the next level, not the total needed.
    EXPECT_EQ(a->levelupNeedExpLabel->text,
              std::to_string(HeroAttr()->Exp_Levelup_Need() - HeroAttr()->Exp()));
    EXPECT_FALSE(a->descriptionLabel->node()->activeSelf());
    EXPECT_TRUE(Shown(a->attPointList));
    // The rows are found by their place in the list, so moving health from the first row would
    // break this check and the two below.
    auto* health = a->attributeList->GetChild(0)->GetComponent<AttributeItem>();
    EXPECT_EQ(health->nameLabel->text, "生命");
    EXPECT_EQ(health->valueLabel->text,
              std::to_string(HeroAttr()->Health()) + "/" + std::to_string(HeroAttr()->MaxHealth()));
    // The colour tags are part of the label's text, so they have to match as well.
    auto* jinGu = a->attPointList->GetChild(0)->GetComponent<AttributePointItem>();
    EXPECT_EQ(jinGu->nameLabel->text, "【<color=#0F7300>筋骨</color>】-【" +
                                          std::to_string(HeroAttr()->Att_JinGu()) + "】");

    // The books: every skill of the group, one cell each, the list sorted as shown. At the top
    // level the hero has learned some of them.
    SaveController::DoLevelReduceTeaching();
    // Done before the book page is opened, so that the page is built with learned and unlearned
    // books as they stand at the top level.
    HeroAttr()->SetRoleLevel_Max();
    Click(w->skillButton.get());
    EXPECT_TRUE(w->skillPanel->node()->activeSelf());
    EXPECT_FALSE(w->attributePanel->node()->activeSelf());
    EXPECT_EQ(w->skillButton->node()->GetComponent<engine::Image>()->color, engine::Color::white());
    // A reference to the hero's own list, not a copy: opening the page is expected to have sorted
    // that very list.
    const auto& skills = HeroAttr()->list_skillData_with_level;
    ASSERT_FALSE(skills.empty());
    ASSERT_EQ(w->skillPanel->skillBooks.size(), skills.size());
    // Sorting a copy again must change nothing; that is how the test knows the list was already in
    // order. Cell 0 can then be compared with entry 0.
    std::vector<SkillData_With_Level> sorted = skills;
    SkillPanel::SortBooks(sorted);
    EXPECT_EQ(Order(skills), Order(sorted));
    const SkillData_With_Level& first = skills[0];
    EXPECT_EQ(w->skillPanel->skillBooks[0]->nameAndLevelLabel->text,
              first.skill->name + "\r\nLV." + std::to_string(first.level));

    // No equipment yet: an empty page; one bought piece: one cell.
    Click(w->equipButton.get());
    EXPECT_TRUE(w->equipPanel->equips.empty());
    // Added while the equipment page is open. The test then goes to another page and back, so that
    // the cells counted are those of a newly opened page.
    HeroAttr()->AddEquip(TextAsset_Equip::instance->itemList[0]);
    Click(w->attributeButton.get());
    Click(w->equipButton.get());
    ASSERT_EQ(w->equipPanel->equips.size(), 1u);
    // The second line of the cell gives the number owned, 1 after a single piece was added.
    EXPECT_EQ(w->equipPanel->equips[0]->nameAndAmountLabel->text,
              TextAsset_Equip::instance->itemList[0]->name + "\r\n拥有：1");

    Click(w->checkRecordButton.get());
    EXPECT_EQ(w->recordPanel->recordLabel->text, Hero()->GetBattleRecord());

    // Opening the window from the battle paused it, so closing it has to let the battle go on.
    Click(w->closeButton.get());
    EXPECT_FALSE(w->isOpen());
    EXPECT_FALSE(map->isPause());
}

// Only one book is selected at a time: tapping the second puts out the first one's highlight and
// replaces its text in the shared description area.
TEST_F(RoleWindowTest, ASecondBookTakesTheHighlightAndTheDescriptionArea) {
    SaveController::DoLevelReduceTeaching();
    HeroAttr()->SetRoleLevel_Max();
    Click(game->playerButton.get());
    Click(window()->skillButton.get());
    SkillPanel* panel = window()->skillPanel.get();
    // Stops here if there are fewer than two books, since the lines below index both.
    ASSERT_GE(panel->skillBooks.size(), 2u);
    SkillBookItem* one = panel->skillBooks[0].get();
    SkillBookItem* two = panel->skillBooks[1].get();
    Click(one->bookButton.get());
    EXPECT_TRUE(one->inner->activeSelf());
    EXPECT_EQ(panel->descriptionLabel->text, one->descText);
    Click(two->bookButton.get());
    // Copied as a string because it is compared after the page has been reopened, when the old
    // cell should no longer be relied on.
    const std::string last = two->descText;
    EXPECT_FALSE(one->inner->activeSelf());
    EXPECT_TRUE(two->inner->activeSelf());
    EXPECT_EQ(panel->descriptionLabel->text, two->descText);
    // The container's height follows the text plus a fixed padding, so a longer description makes
    // it taller.
    EXPECT_EQ(panel->descriptionContainer->size().y,
              panel->descriptionLabel->preferredHeight() + kDescriptionPadding);
    // Reopening the page clears the selection; the description keeps the last text.
    Click(window()->attributeButton.get());
    Click(window()->skillButton.get());
    EXPECT_FALSE(panel->selectedBookItem);
    EXPECT_EQ(panel->descriptionLabel->text, last);
}

TEST_F(RoleWindowTest, AnEnemysWindowShowsItsCardNameAndDescriptionOnly) {
    RoleController* enemy = AnEnemy();
    ASSERT_TRUE(enemy);
    // The window is opened directly here and not through a button of the battle, so the test sets
    // the pause itself.
    map->isPause(true);
    windows->OpenRoleWindow(false, map, enemy);
    RoleWindow* w = window();
    EXPECT_FALSE(Shown(w->pageButtonContainer));
    AttributePanel* a = w->attributePanel.get();
    // The label that gives the hero's level carries the enemy's name instead.
    EXPECT_EQ(a->levelLabel->text, enemy->textItemRole->name);
    EXPECT_TRUE(a->descriptionLabel->node()->activeSelf());
    EXPECT_EQ(a->descriptionLabel->text, enemy->textItemRole->description);
    EXPECT_FALSE(a->levelupNeedExpLabel->node()->activeSelf());
    EXPECT_FALSE(Shown(a->attPointList));
    EXPECT_EQ(a->card->node()->GetComponent<engine::Image>()->sprite,
              enemy->textItemRole->CardImage());
}

// Both ways out start from the same loss, reached by playing the battle's end through and not by
// opening the window directly.
class EndOfBattle : public RoleWindowTest {
  protected:
    // The hero falls; the result text plays, then the window opens.
    void Lose() {
        // Only the health is set. The battle has to notice the fall on its own during the four
        // seconds that follow, which also leave time for the result text.
        HeroAttr()->Health(0);
        Run(4);
        ASSERT_TRUE(window()->isEndGame());
    }
};

TEST_F(EndOfBattle, ALossShowsTheFailTagNoCloseButtonAndTheHerosPages) {
    // Taken before the loss: the window must still refer to this same hero, so he may not be
    // destroyed while the end screen shows him.
    RoleController* hero = Hero();
    Lose();
    RoleWindow* w = window();
    EXPECT_TRUE(map->isStop());
    EXPECT_TRUE(Shown(w->endGame_FailTag));
    EXPECT_FALSE(Shown(w->endGame_winTag));
    EXPECT_FALSE(w->closeButton->node()->activeSelf());
    EXPECT_TRUE(Shown(w->pageButtonContainer));
    EXPECT_EQ(w->roleController.get(), hero);
    // Escape cannot leave it.
    Key(engine::KeyCode::Escape);
    EXPECT_TRUE(w->isEndGame());
}

// Leaves marks on everything a battle accumulates, loses, restarts, and then looks for each mark
// in the new battle.
TEST_F(EndOfBattle, RestartBuildsAFreshBattleWithNothingLeftOver) {
    Run(3);
    // These references turn false when their roles are destroyed. The list is a copy, so it still
    // names the old roles after the map has filled its own list again.
    engine::Ref<RoleController> oldHero = Hero();
    std::vector<engine::Ref<RoleController>> oldRoles = map->RoleArray();
    // Values a new battle cannot have by chance, so that anything carried over is plain to see.
    HeroAttr()->Money(500);
    Hero()->Record_CauseDamage(1234);
    Hero()->Record_KilledEnemey("野狼");
    map->course.timeCount_for_specialEvent = 20;
    Lose();
    Click(window()->restartGameButton.get());

    EXPECT_FALSE(window()->isOpen());
    EXPECT_TRUE(game->node()->activeSelf());
    // The old hero must be destroyed, not merely hidden or reused.
    EXPECT_FALSE(oldHero);
    for (const auto& r : oldRoles)
        EXPECT_FALSE(r);
    ASSERT_TRUE(Hero());
    EXPECT_EQ(HeroAttr()->Money(), 0);
    EXPECT_EQ(HeroAttr()->Level(), 1);
    EXPECT_EQ(Hero()->record_totalDamage, 0);
    EXPECT_TRUE(Hero()->record_killedEnemy_name_and_amount_list.empty());
    EXPECT_FALSE(map->isStop());
    EXPECT_FALSE(map->isPause());
    EXPECT_FALSE(map->course.bGameOver);
    // It was set to 20 before the loss, so a value under 1 shows that the clock was reset and has
    // run only for the few frames since.
    EXPECT_LT(map->course.timeCount_for_specialEvent, 1);
    // The countdowns run downwards from their full length, so a new battle must have lost less
    // than one second of it. Checking for exact equality would fail, as the tap on the button has
    // already ticked some frames.
    EXPECT_GT(map->course.timeCount_bossComeCountdown, MapController::boss_come_after_seconds - 1);
    EXPECT_GT(map->course.timeCount_merchantComeCountdown,
              MapController::merchant_come_after_seconds - 1);
    // The battle runs again, once the new hero has popped up.
    Run(1);
    // Read after the hero has appeared, so that the comparison below measures his steering. The
    // direction is purely along x, hence only x is compared.
    const engine::Vec2 before = Hero()->position();
    map->KeyBoardInputDirection({1, 0});
    Run(0.5f);
    EXPECT_NE(Hero()->position().x, before.x);
}

TEST_F(EndOfBattle, HomeShowsTheTitleWithItsMusic) {
    Lose();
    AudioController* audio = AudioController::instance.get();
    // The first pointer names the track in use. It must be the battle's before the tap, or the
    // change to the common track below would prove nothing.
    ASSERT_EQ(audio->bgMusic.get(), audio->bgMusic_battle.get());
    Click(window()->toHomePageButton.get());
    EXPECT_FALSE(window()->isOpen());
    EXPECT_TRUE(layers->originalLayer->node()->activeSelf());
    EXPECT_FALSE(game->node()->activeSelf());
    EXPECT_EQ(audio->bgMusic.get(), audio->bgMusic_common.get());
    // Pointing to another track is not enough: the battle's music has to stop as well, or the two
    // would sound together.
    EXPECT_FALSE(audio->bgMusic_battle->isPlaying());
}

}  // namespace
