// The battle record as the end-of-battle window prints it.
#include <gtest/gtest.h>

#include "roles/role_controller.h"

namespace {

// The seven counters of an empty record, which close the text in each case below. Kill sections go
// in front of them, and with no kills there is no heading at all.
const char* const kCounters =
    "总伤害：<color=#FF0000>0</color>\r\n造成毒伤：<color=#055A00>0</color>\r\n"
    "破伤伤害：<color=#A00A00>0</color>\r\n暴击次数：<color=#A000B9>0</color>\r\n"
    "斩获银两数：<color=#AF6900>0</color>\r\n闪避次数：<color=#007DA5>0</color>\r\n"
    "共承伤：<color=#555555>0</color>\r\n";

// A bare RoleController is enough, as the record needs neither map nor node. Each case gets a new
// one, so no kills carry over.
TEST(BattleRecord, Texts) {
    struct Case {
        const char* name;
        void (*fill)(RoleController&);
        std::string text;
    } cases[] = {
        {"fresh", [](RoleController&) {}, kCounters},
        {"kills by name in order of the first kill",
         [](RoleController& r) {
             // The mixed order shows that repeats are added to the first entry of their name: A,
             // A, B, A gives A three times and B once, with A first.
             for (const char* n : {"A", "A", "B", "A"})
                 r.Record_KilledEnemey(n);
         },
         std::string("<u>击败敌人：</u>\r\nA：3\r\n<u>B：1</u>\r\n\r\n") + kCounters},
        {"boss first",
         [](RoleController& r) {
             r.Record_KilledBoss("辛之虎");
             r.Record_KilledEnemey("山贼");
         },
         std::string("<u>击败武林高手：</u>\r\n\t<color=#7d0005>辛之虎</color>\r\n\r\n"
                     "<u>击败敌人：</u>\r\n<u>山贼：1</u>\r\n\r\n") +
             kCounters},
    };
    for (auto& c : cases) {
        RoleController r;
        r.Init_Reocrd();
        c.fill(r);
        EXPECT_EQ(r.GetBattleRecord(), c.text) << c.name;
    }
}

// Three hits of 2,000,000,000 make 6,000,000,000, beyond the 4,294,967,295 an unsigned 32-bit
// counter can hold. Such a counter would wrap to 1,705,032,704.
TEST(BattleRecord, CountersPrintInPlainDecimalPastThirtyTwoBits) {
    RoleController r;
    for (int i = 0; i < 3; ++i)
        r.Record_CauseDamage(2000000000);
    r.Record_Critical();
    r.Record_Dodge();
    r.Record_Dodge();
    // Init_Reocrd is not called here, so the counters must start at zero in a newly made
    // controller.
    const std::string text = r.GetBattleRecord();
    EXPECT_NE(text.find("总伤害：<color=#FF0000>6000000000</color>"), std::string::npos);
    EXPECT_NE(text.find("暴击次数：<color=#A000B9>1</color>"), std::string::npos);
    EXPECT_NE(text.find("闪避次数：<color=#007DA5>2</color>"), std::string::npos);
}

}  // namespace
