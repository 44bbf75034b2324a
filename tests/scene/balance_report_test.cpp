// The balance report's reading of a battle's figures line, its refusals, and its sums: the
// quantiles, the clock, the summary's last line and the CSV's shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/balance_report.h"
#include "scene/battle_figures.h"

namespace {

// The shared battle record the tests format or alter. Some of them search its formatted line for
// literal pieces such as "end=532.417" and "levels=36/34/30/-", so a changed value here has to be
// changed there too. The empty fourth level is written as "-", and the cause stays empty because
// the battle was won.
BattleFigures Sample() {
    BattleFigures f;
    f.seed = 7;
    f.result = BattleFigures::Result::Won;
    f.end = 532.417;
    f.boss = "牟中傲";
    f.bossAt = 498.0;
    f.kills = {412, 17, 1};
    f.levels = {36, 34, 30, std::nullopt};
    f.earned = 3120;
    f.spent = 2900;
    f.visits = 9;
    f.bought = 11;
    f.dealt = 1234567;
    f.taken = 45678;
    return f;
}

// Builds a table row from Sample() with only seed, result, end and cause replaced. The boss and
// its time stay, so even a lost row carries them, and the CSV test reads them back. The seed is
// set on the row and on its figures, which have to agree.
BalanceRow Row(uint64_t seed, BattleFigures::Result result, double end, std::string cause = "") {
    BattleFigures f = Sample();
    f.seed = seed;
    f.result = result;
    f.end = end;
    f.cause = std::move(cause);
    BalanceRow r;
    r.seed = seed;
    r.figures = f;
    return r;
}

TEST(BalanceFigures, ALineReadsBackAsItWasWritten) {
    const BattleFigures f = Sample();
    const std::string line = FormatFiguresLine(f);
    std::string why;
    const auto back = ParseFiguresLine(line, why);
    ASSERT_TRUE(back) << why << "\n" << line;
    EXPECT_EQ(back->seed, 7u);
    EXPECT_EQ(back->result, BattleFigures::Result::Won);
    // The end time passes through decimal text, so it is compared within a tolerance instead of
    // exactly.
    EXPECT_NEAR(back->end, 532.417, 1e-9);
    EXPECT_EQ(back->boss, "牟中傲");
    ASSERT_TRUE(back->bossAt);
    EXPECT_DOUBLE_EQ(*back->bossAt, 498.0);
    EXPECT_EQ(back->kills, f.kills);
    EXPECT_EQ(back->levels, f.levels);
    EXPECT_EQ(back->earned, 3120);
    EXPECT_EQ(back->spent, 2900);
    EXPECT_EQ(back->visits, 9);
    EXPECT_EQ(back->bought, 11);
    EXPECT_EQ(back->dealt, 1234567);
    EXPECT_EQ(back->taken, 45678);
    EXPECT_TRUE(back->cause.empty());
    // A lost battle without a boss, and a cause with a space in it.
    BattleFigures lost = f;
    lost.result = BattleFigures::Result::Lost;
    lost.boss.clear();
    lost.bossAt.reset();
    lost.cause = "白发 鬼婆";
    const auto again = ParseFiguresLine(FormatFiguresLine(lost), why);
    ASSERT_TRUE(again) << why;
    EXPECT_TRUE(again->boss.empty());
    EXPECT_FALSE(again->bossAt);
    // Spaces separate the keys on the line, so a space inside a value is written as an underscore.
    // The reader does not turn it back, which makes such a cause the one value here that returns
    // changed.
    EXPECT_EQ(again->cause, "白发_鬼婆");
}

TEST(BalanceFigures, ABadLineIsRefusedWithItsReason) {
    const std::string good = FormatFiguresLine(Sample());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const size_t at = s.find(from);
        // ASSERT_NE cannot be used in a lambda that returns a value. If the piece is not found,
        // this failure is recorded first, and then replace throws on the npos position.
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    // Each entry breaks the good line in one way and expects the whole reason text. A key left out
    // is named ("no taken") although the count would be off as well, and a repeated key is
    // reported as repeated. The count speaks up for an unknown key: 14 known keys plus extra make
    // 15.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"", "not a figures line"},
        {"segmentation fault", "not a figures line"},
        {replaced("battle-figures 1", "battle-figures 2"), "figures of version 2, not 1"},
        {replaced("result=win", "result=maybe"), "result=maybe does not read"},
        {replaced("end=532.417", "end=-1"), "end=-1 does not read"},
        {replaced("end=532.417", "end=nan"), "end=nan does not read"},
        {replaced("kills=412/17/1", "kills=412/17"), "kills=412/17 does not read"},
        {replaced("levels=36/34/30/-", "levels=36/34/x/-"), "levels=36/34/x/- does not read"},
        {replaced("earned=3120", "earned=12ab"), "earned=12ab does not read"},
        {replaced(" taken=45678", ""), "no taken"},
        {replaced("spent=2900", "spent=2900 spent=1"), "'spent' given twice"},
        {replaced("visits=9", "visits=9 extra=1"), "15 keys, not 14"},
        {replaced("bought=11", "bought"), "'bought' is not key=value"},
    };
    for (const auto& [line, reason] : bad) {
        std::string why;
        EXPECT_FALSE(ParseFiguresLine(line, why)) << line;
        EXPECT_EQ(why, reason) << line;
    }
}

TEST(BalanceFigures, ARunIsARowOrACrashWithItsReason) {
    const std::string line = FormatFiguresLine(Sample());
    // The arguments are the seed asked for, whether the process started, its exit code, its
    // signal, its output and the error to show if it could not start. The figures line is picked
    // out from among other log lines.
    const BalanceRow ok = RowOfRun(7, true, 0, 0, "a log line\n" + line + "\n", "");
    ASSERT_TRUE(ok.figures) << ok.error;
    struct Case {
        bool started;
        int exitCode, signal;
        std::string out, reason;
    };
    // How the run ended outranks what it printed: the second case holds a complete figures line
    // and is still a crash because of its signal. The last case keeps only the first 40
    // characters, enough to be recognised as a figures line, so it is refused for a missing key
    // and not as "no figures line".
    const std::vector<Case> crashes = {
        {false, -1, 0, "", "cannot start"},
        {true, -1, 11, line, "ended by signal 11"},
        {true, 3, 0, "", "exit code 3"},
        {true, 0, 0, "garbage\n", "no figures line"},
        {true, 0, 0, line + "\n" + line + "\n", "two figures lines"},
        {true, 0, 0, line.substr(0, 40), "no boss"},
    };
    for (const Case& c : crashes) {
        // "cannot start" is passed in every case, but it may only show up as the reason when the
        // process did not start.
        const BalanceRow r = RowOfRun(7, c.started, c.exitCode, c.signal, c.out, "cannot start");
        EXPECT_FALSE(r.figures) << c.reason;
        EXPECT_EQ(r.error, c.reason);
    }
    // A readable line is still refused if its seed is not the one the run was given, so figures
    // cannot land in another battle's row.
    EXPECT_EQ(RowOfRun(8, true, 0, 0, line, "").error, "figures of seed 7, not 8");
    // A crash is one row of the table, marked so.
    const std::string table = BalanceTable({RowOfRun(9, true, -1, 6, "", "")});
    EXPECT_NE(table.find("崩溃"), std::string::npos) << table;
    EXPECT_NE(table.find("ended by signal 6"), std::string::npos) << table;
}

TEST(BalanceSums, QuantilesInterpolateAndTheClockCountsWholeSeconds) {
    // An empty list gives 0, and a single value is every quantile of itself.
    EXPECT_DOUBLE_EQ(Quantile({}, 0.5), 0);
    EXPECT_DOUBLE_EQ(Quantile({42}, 0.25), 42);
    // Given out of order, so Quantile has to sort. The position is q times (n - 1): for 0.25 that
    // is 0.75, between 60 and 120, giving 60 + 0.75 * 60 = 105. For 0.75 it is 2.25, giving 180 +
    // 0.25 * 60 = 195.
    const std::vector<double> four = {240, 60, 180, 120};
    EXPECT_DOUBLE_EQ(Quantile(four, 0.25), 105);
    EXPECT_DOUBLE_EQ(Quantile(four, 0.5), 150);
    EXPECT_DOUBLE_EQ(Quantile(four, 0.75), 195);
    EXPECT_DOUBLE_EQ(Quantile(four, 0), 60);
    EXPECT_DOUBLE_EQ(Quantile(four, 1), 240);
    EXPECT_DOUBLE_EQ(Quantile({1, 2, 3, 4, 5}, 0.5), 3);
    // Seconds are cut, not rounded, so 59.999 stays 00:59. Minutes do not roll over into hours
    // (6000.5 s is 100:00), and a negative time shows as 00:00.
    const std::vector<std::pair<double, std::string>> clocks = {
        {0, "00:00"},    {59.999, "00:59"}, {60, "01:00"},     {532.4, "08:52"},
        {1200, "20:00"}, {-3, "00:00"},     {6000.5, "100:00"}};
    for (const auto& [s, text] : clocks)
        EXPECT_EQ(ClockText(s), text) << s;
}

TEST(BalanceSums, TheSummaryCountsResultsAndEndsWithTheBalanceLine) {
    using R = BattleFigures::Result;
    std::vector<BalanceRow> rows = {Row(1, R::Won, 530),  Row(2, R::Lost, 130, "毒娘子"),
                                    Row(3, R::Won, 560),  Row(4, R::Lost, 250, "毒娘子"),
                                    Row(5, R::Cap, 1200), Row(6, R::Lost, 400, "牟中傲")};
    // The unreadable run adds a seventh battle with no figures: it counts as crashed but brings no
    // end time into the medians.
    rows.push_back(RowOfRun(7, true, 0, 0, "garbage", ""));
    const std::string s = BalanceSummary(rows);
    EXPECT_NE(s.find("won 2, lost 3, undecided 1 (at 20:00), crashed 1\n"), std::string::npos) << s;
    // Ends 130 250 400 530 560 1200: median 465, quartiles 287.5 and 552.5.
    EXPECT_NE(s.find("end: median 07:45, quartiles 04:47 and 09:12\n"), std::string::npos) << s;
    EXPECT_NE(s.find("won battles ended: median 09:05"), std::string::npos) << s;
    EXPECT_NE(s.find("death causes: 毒娘子 2, 牟中傲 1\n"), std::string::npos) << s;
    // The share is taken over all seven battles, the crashed one included: 2 / 7 is 28.6%, shown
    // as 29%. The median comes from the six known ends: 465 s is 07:45.
    const std::string last = "balance: 7 battles, 2 won (29%), median end 07:45\n";
    // Without this check a shorter summary would make the subtraction below wrap round and substr
    // throw.
    ASSERT_GE(s.size(), last.size());
    EXPECT_EQ(s.substr(s.size() - last.size()), last) << s;
}

TEST(BalanceSums, TheCsvHasOneRowPerBattleAndTheSameCellsInEach) {
    using R = BattleFigures::Result;
    const std::string csv =
        BalanceCsv({Row(1, R::Won, 530), RowOfRun(2, true, 0, 0, "x,\"y\"", "")});
    std::vector<std::string> lines;
    // Every row has to end in a newline, the last one too: only then does from land on csv.size()
    // and end the loop.
    for (size_t from = 0; from < csv.size();) {
        const size_t to = csv.find('\n', from);
        lines.push_back(csv.substr(from, to - from));
        from = to + 1;
    }
    ASSERT_EQ(lines.size(), 3u) << csv;
    // Counts the commas outside quotes, plus one. A doubled quote inside a quoted cell flips the
    // state twice and so leaves it as it was.
    auto cells = [](const std::string& l) {
        size_t n = 1;
        bool quoted = false;
        for (char c : l) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) ++n;
        }
        return n;
    };
    EXPECT_EQ(cells(lines[0]), 20u);
    EXPECT_EQ(cells(lines[1]), 20u) << lines[1];
    EXPECT_EQ(cells(lines[2]), 20u) << lines[2];
    // rfind with position 0 tests for a prefix. The empty cell between 30 and 3120 is the missing
    // fourth level, which keeps its column so that later cells do not shift.
    EXPECT_EQ(lines[1].rfind("1,胜,530.000,牟中傲,498.000,412,17,1,36,34,30,,3120,", 0), 0u)
        << lines[1];
    EXPECT_NE(lines[2].find("崩溃"), std::string::npos);
}

}  // namespace
