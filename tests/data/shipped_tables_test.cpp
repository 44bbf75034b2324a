// The tables that ship with the game load cleanly and hold what play relies on; broken copies
// of them stop the start with messages that point at the fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/game_tables.h"
#include "data/string_definition.h"
#include "data/text_asset_equip.h"
#include "data/text_asset_role.h"
#include "data/text_asset_skill.h"
#include "data_test_support.h"
#include "engine/core/scene.h"

using data_test::DataTest;
namespace fs = std::filesystem;

namespace {

// Loads the real content folder and checks the promises play depends on, then breaks copies of it
// one spot at a time and checks the fault messages. ShippedTables goes through LoadGameTables and
// reads the registered instances; BrokenCopies expects the same call to fail and to register none
// of the three tables. CodePoints supports the portrait check by counting the bytes that are not
// UTF-8 continuation bytes (10xxxxxx), so 贼, three bytes long, counts as 1. The limits are mostly
// lower bounds, so the tables can grow without a change here.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

class ShippedTables : public DataTest {
  protected:
    // Returns void because ASSERT_TRUE leaves the function with a plain return when it fails.
    void Load() {
        std::vector<std::string> faults;
        ASSERT_TRUE(LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, scene.root()))
            << data_test::Joined(faults);
    }
    engine::Scene scene;
};

}  // namespace

TEST_F(ShippedTables, LoadWithoutAFaultOrAWarning) {
    std::vector<std::string> faults;
    ASSERT_TRUE(LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, scene.root()))
        << data_test::Joined(faults);
    // The capture keeps warnings as well as errors, so even a slip that the loader tolerates fails
    // this test.
    EXPECT_TRUE(warnings.empty()) << data_test::Joined(warnings);
    ASSERT_TRUE(TextAsset_Role::instance);
    ASSERT_TRUE(TextAsset_Skill::instance);
    ASSERT_TRUE(TextAsset_Equip::instance);
    ASSERT_TRUE(TextAssetController::instance);
    EXPECT_EQ(TextAsset_Role::instance->playerSelf->name, "少侠");
}

TEST_F(ShippedTables, RolesHoldWhatPlayNeeds) {
    Load();
    const auto& roles = *TextAsset_Role::instance;
    // Sets of names: a name that appears twice in a tier counts once towards the minimums below.
    std::map<int32_t, std::set<std::string>> byTier;
    std::set<std::string> frames;
    int elitesWithSkill = 0;
    for (const auto& r : roles.itemList) {
        byTier[r->rare].insert(r->name);
        frames.insert(r->outterFrameColorStr);
        EXPECT_FALSE(r->description.empty()) << r->name;
        // Portraits and cards are a role character of the registry's naming.
        EXPECT_EQ(r->avatarFileName.rfind("avatar/", 0), 0u) << r->name;
        // The prefix avatar/ is 7 bytes long, so substr(7) is what follows it. It must be a single
        // character, and the card has to use the same one.
        EXPECT_EQ(CodePoints(r->avatarFileName.substr(7)), 1u) << r->name;
        EXPECT_EQ(r->cardFileName, "card/" + r->avatarFileName.substr(7)) << r->name;
        EXPECT_LE(r->spoilMoneyAmount_min, r->spoilMoneyAmount_max) << r->name;
        EXPECT_GE(r->attackEnemyAmount_per_cycle, 1) << r->name;
        if (r->rare == 2 && !r->skillName_1.empty()) ++elitesWithSkill;
    }
    EXPECT_GE(byTier[1].size(), 6u);
    EXPECT_GE(byTier[2].size(), 4u);
    EXPECT_EQ(byTier[3], (std::set<std::string>{"牟中傲", "赖越人", "辛之虎"}));
    // The set drops repeats, so equal sizes mean that no two roles share a colour string.
    EXPECT_EQ(frames.size(), roles.itemList.size()) << "every role its own frame colour";
    EXPECT_GE(elitesWithSkill, 2);
    for (const auto& boss : TextAsset_Role::bossNames) {
        auto b = roles.GetEnemy_By_Name(boss);
        EXPECT_FALSE(b->skillName_1.empty() || b->skillName_2.empty()) << boss;
        EXPECT_NE(b->skillName_1, b->skillName_2) << boss;
    }
}

TEST_F(ShippedTables, SkillsNeverRunDryAndCoverTheEffects) {
    Load();
    const auto& skills = TextAsset_Skill::instance->itemList;
    EXPECT_GE(skills.size(), 14u);
    std::set<int32_t> qualities;
    std::set<std::string> effects;
    int whirlwinds = 0;
    for (const auto& s : skills) {
        qualities.insert(s->rare);
        effects.insert(s->effectName_1);
        effects.insert(s->effectName_2);
        // Adds 1 for a match and 0 otherwise; only one or two skills may change the bullet to 旋风.
        whirlwinds += s->bulletChangeTo == "旋风";
        // Any two skills must hold the hero's 36 levels.
        EXPECT_GE(s->maxLevel, 18) << s->name;
        EXPECT_FALSE(s->description.empty() || s->effectDescription.empty()) << s->name;
    }
    EXPECT_EQ(qualities, (std::set<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(whirlwinds == 1 || whirlwinds == 2);
    // The order of this list matters: each name at index 1 to 9 must be used by some skill, while
    // of those from 10 on any seven will do. Index 0 is not asked for. Moving a name across that
    // border changes what the skill table has to provide.
    const auto& names = StringDefinition::effect_name_set;
    for (size_t i = 1; i <= 9; ++i)
        EXPECT_TRUE(effects.count(names[i])) << names[i];
    size_t special = 0;
    for (size_t i = 10; i < names.size(); ++i)
        special += effects.count(names[i]);
    EXPECT_GE(special, 7u);
}

TEST_F(ShippedTables, ItemsUseEveryEffectAndTheDiscountStaysBelowOne) {
    Load();
    const auto& items = TextAsset_Equip::instance->itemList;
    EXPECT_GE(items.size(), 20u);
    // The icon names an item may use; a new icon has to be added here before a row can refer to
    // it.
    const std::set<std::string> icons = {"icon/sword", "icon/saber",  "icon/spear", "icon/armor",
                                         "icon/boots", "icon/ring",   "icon/jade",  "icon/scroll",
                                         "icon/pill",  "icon/gourd",  "icon/fan",   "icon/hairpin",
                                         "icon/belt",  "icon/bracer", "icon/hat",   "icon/talisman",
                                         "icon/bell",  "icon/mirror", "icon/tea",   "icon/book"};
    std::set<int32_t> qualities;
    std::set<std::string> effects;
    double discount = 0;
    for (const auto& e : items) {
        qualities.insert(e->rare);
        EXPECT_TRUE(icons.count(e->iconName)) << e->name << " " << e->iconName;
        EXPECT_GT(e->price, 0) << e->name;
        EXPECT_GE(e->maxStackAmount, 1) << e->name;
        auto names = e->EffectNames();
        auto values = e->EffectValues();
        // Names and values are parallel lists of five slots, so slot k of one belongs to slot k of
        // the other.
        for (int k = 0; k < 5; ++k) {
            effects.insert(*names[k]);
            // Adds up the worst case, each item owned to its limit: a discount of 0.02 with a
            // stack of 3 would count 0.06.
            if (*names[k] == "商品折扣") discount += double(values[k]) * e->maxStackAmount;
        }
    }
    EXPECT_EQ(qualities, (std::set<int32_t>{1, 2, 3, 4, 5}));
    // Stricter than for skills: here each name of the list, index 0 included, must be on some
    // item.
    for (const auto& n : StringDefinition::effect_name_set)
        EXPECT_TRUE(effects.count(n)) << n;
    // Skills could add to the discount too; the shipped ones do not.
    for (const auto& s : TextAsset_Skill::instance->itemList)
        EXPECT_TRUE(s->effectName_1 != "商品折扣" && s->effectName_2 != "商品折扣") << s->name;
    EXPECT_GT(discount, 0);
    // The bound is tighter than the test's name asks for: even with everything owned, the total
    // discount stays under half.
    EXPECT_LT(discount, 0.5);
}

// Copies of the shipped tables with one thing broken: the start fails with a message that names
// the file, the row and the column, and no table is registered.
class BrokenCopies : public DataTest {
  protected:
    // Makes a fresh copy of the shipped content, replaces the first occurrence of from in one
    // table and returns the folder to load.
    std::string CopyWith(const std::string& file, const std::string& from, const std::string& to) {
        fs::path copy = dir / "content";
        // Clears the copy of the previous case: its edit would still be there, and fs::copy
        // without an overwrite option fails on files that exist.
        fs::remove_all(copy);
        fs::copy(INKBLADE_SOURCE_CONTENT_DIR, copy, fs::copy_options::recursive);
        fs::path p = copy / "Text" / "Editor" / file;
        // Binary mode on both sides keeps the CRLF line ends, which one of the cases searches for.
        std::ifstream in(p, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // A text that is not found has already failed the check above; the guard keeps replace
        // from throwing on npos.
        if (at != std::string::npos) text.replace(at, from.size(), to);
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
        return copy.string();
    }
    engine::Scene scene;
};

TEST_F(BrokenCopies, StopTheStartWithWhereTheFaultIs) {
    // Rows in the messages count from 1 with the header as row 1, so the first role is row 2 and
    // 山贼 is row 3. A blank line counts as a row too: the one put before 牛皮护腕 is reported as row 3
    // with an empty 品质. Bytes that are not UTF-8 are reported by line and byte instead.
    struct Case {
        std::string file, from, to, message;
    } cases[] = {
        {"角色.csv", "山贼,avatar/贼,card/贼,#6B5B45,1,", "山贼,avatar/贼,card/贼,#6B5B45,一,",
         "角色.csv: row 3, column \"强度\": \"一\" is not a whole number"},
        {"角色.csv", "少侠,", "侠客,", "角色.csv: column \"名字\": no row is named \"少侠\""},
        {"武学.csv", "最高等级", "等级上限", "武学.csv: row 1, column \"最高等级\""},
        {"道具.csv", "精铁剑,1,80,", "精铁剑,1,八十,", "道具.csv: row 2, column \"价格\""},
        {"道具.csv", "\r\n牛皮护腕", "\r\n\r\n牛皮护腕", "道具.csv: row 3, column \"品质\""},
        {"武学.csv", "太祖长拳", "\xFF\xFE", "武学.csv: line 2, byte 1: invalid UTF-8"},
    };
    for (const auto& c : cases) {
        std::string data = CopyWith(c.file, c.from, c.to);
        std::vector<std::string> faults;
        warnings.clear();
        EXPECT_FALSE(LoadGameTables(data, faults, scene.root())) << c.message;
        // One broken spot must give exactly one fault, with no follow-up messages. ASSERT also
        // protects the faults[0] accesses below.
        ASSERT_EQ(faults.size(), 1u) << data_test::Joined(faults);
        EXPECT_NE(faults[0].find(data), std::string::npos) << faults[0];  // the file's path
        EXPECT_NE(faults[0].find(c.message), std::string::npos) << faults[0];
        EXPECT_TRUE(Warned(c.message)) << "each fault is also an error line of the log";
        // Only one file is broken, yet the two intact tables must stay unregistered as well.
        EXPECT_FALSE(TextAsset_Role::instance);
        EXPECT_FALSE(TextAsset_Skill::instance);
        EXPECT_FALSE(TextAsset_Equip::instance);
    }
}

TEST_F(BrokenCopies, AMissingFolderNamesEveryMissingFile) {
    std::vector<std::string> faults;
    EXPECT_FALSE(LoadGameTables((dir / "nowhere").string(), faults, scene.root()));
    // Three faults show that loading goes on after the first missing file, so one start reports
    // them all.
    ASSERT_EQ(faults.size(), 3u) << data_test::Joined(faults);
    for (const char* f : {"角色.csv: the file is missing", "武学.csv: the file is missing",
                          "道具.csv: the file is missing"})
        EXPECT_NE(data_test::Joined(faults).find(f), std::string::npos) << f;
}
