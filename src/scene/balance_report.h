#pragma once
// The balance report: many seeded whole battles, each in a process of its own, summed up in a
// table, a summary and, on request, a CSV file. Its last line is
// "balance: N battles, W won (P%), median end MM:SS".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scene/battle_figures.h"

struct BalanceRow {
    uint64_t seed = 0;
    std::optional<BattleFigures> figures;  // empty: the battle crashed or spoke garbage
    std::string error;                     // why there are no figures
};

// The q-quantile (0 to 1) of `values`, interpolated between the two nearest order statistics;
// 0 for none.
double Quantile(std::vector<double> values, double q);
// Battle seconds as MM:SS, whole seconds passed (minutes go past 99 when they must).
std::string ClockText(double seconds);
// The row a battle run makes of its outcome: its figures, or "崩溃" with the reason.
BalanceRow RowOfRun(uint64_t seed, bool started, int exitCode, int signal,
                    const std::string& output, const std::string& startError);

std::string BalanceTable(const std::vector<BalanceRow>& rows);
// The summary lines: win rate, end times, when the boss came and fell, the death causes, and the
// last line.
std::string BalanceSummary(const std::vector<BalanceRow>& rows);
std::string BalanceCsv(const std::vector<BalanceRow>& rows);

struct BalanceOptions {
    int battles = 0;
    uint64_t firstSeed = 1;
    int jobs = 0;  // 0: one per core
    bool careless = false;
    std::string csvFile;
    std::string dataDir;  // handed on to the battles when set
};

// Runs the report, printing to standard output; returns the exit code (0 when every battle
// ran, even if some crashed: those are rows of the report).
int RunBalanceReport(const BalanceOptions& options, const char* argv0);
