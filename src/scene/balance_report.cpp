/*
 * Runs a batch of battles as child processes of this same program and reports on them.
 * RunBalanceReport builds one argument list per seed, waits for all the children, and has RowOfRun
 * turn each outcome into a BalanceRow. The table, the summary and the CSV are then three
 * independent views of the same rows, built as strings without any output of their own. A row has
 * either figures or an error, and each view branches on that, so a crashed battle still takes its
 * place in the report.
 */
#include "scene/balance_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "engine/app/child_processes.h"
#include "scene/battle_figures_probe.h"

namespace {
using Result = BattleFigures::Result;

// A row without figures counts as crashed whatever the reason, so this must be tested before the
// result is read. Cap leaves the switch and shares the final return.
const char* ResultText(const BalanceRow& r) {
    if (!r.figures) return "崩溃";
    switch (r.figures->result) {
        case Result::Won:
            return "胜";
        case Result::Lost:
            return "败";
        case Result::Cap:
            break;
    }
    return "超时";
}

// Columns on a terminal: a CJK character takes two.
size_t Width(const std::string& s) {
    // Counts lead bytes only: continuation bytes (0x80 to 0xBF) match no branch and add nothing.
    // The three bytes of "胜" therefore give 2 columns, and the two bytes of "é" give 1.
    size_t w = 0;
    for (unsigned char c : s) {
        if (c < 0x80)
            ++w;
        else if (c >= 0xE0)
            w += 2;  // three- and four-byte sequences: CJK here
        else if (c >= 0xC0)
            ++w;
    }
    return w;
}
std::string Pad(const std::string& s, size_t width, bool right = false) {
    // Text wider than the column is not cut, it pushes the rest of its line to the right. The
    // comparison also guards the unsigned subtraction, which would wrap to a huge fill.
    const size_t w = Width(s);
    const std::string fill(w < width ? width - w : 0, ' ');
    return right ? fill + s : s + fill;
}
std::string Or(const std::optional<double>& v) {
    return v ? ClockText(*v) : std::string("-");
}
// The four levels joined by `sep`; an absent one (the battle had ended) is `none`.
std::string Levels(const BattleFigures& f, const char* sep, const char* none = "-") {
    // An absent level still takes its place between separators, so the number of fields never
    // changes. The table shows "3/5/-/-", while the CSV passes an empty `none` and gets "3,5,,".
    std::string out;
    for (size_t i = 0; i < f.levels.size(); ++i) {
        if (i) out += sep;
        out += f.levels[i] ? std::to_string(*f.levels[i]) : std::string(none);
    }
    return out;
}
std::string CsvCell(const std::string& s) {
    // Only a cell holding a comma, a quote or a line break needs quoting. Inner quotes are
    // doubled: a"b becomes "a""b".
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}
}  // namespace

// Takes its values by copy because it sorts them; the caller's order is untouched.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // The position among the sorted values may fall between two of them. For 10, 20, 40 and q =
    // 0.25 it is 0.5, halfway from 10 to 20, which gives 15.
    const double at = std::clamp(q, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto lo = static_cast<size_t>(std::floor(at));
    // At q = 1 `lo` is already the last index, so `hi` has to stop there too.
    const size_t hi = std::min(lo + 1, values.size() - 1);
    return values[lo] + (values[hi] - values[lo]) * (at - static_cast<double>(lo));
}

std::string ClockText(double seconds) {
    // Infinite, NaN and negative times become 0 before the cast, since converting a value that
    // does not fit an integer is undefined. 754.9 seconds read as 12:34.
    const auto n =
        static_cast<int64_t>(std::floor(std::isfinite(seconds) ? std::max(0.0, seconds) : 0));
    return fmt::format("{:02}:{:02}", n / 60, n % 60);
}

BalanceRow RowOfRun(uint64_t seed, bool started, int exitCode, int signal,
                    const std::string& output, const std::string& startError) {
    // The tests run from the most basic failure to the finest, and the first that applies gives
    // the reason. The output is searched only after a clean exit, so figures printed by a battle
    // that then crashed are not counted.
    BalanceRow row;
    row.seed = seed;
    std::string why;
    if (!started) {
        row.error = startError;
    } else if (signal != 0) {
        row.error = fmt::format("ended by signal {}", signal);
    } else if (exitCode != 0) {
        row.error = fmt::format("exit code {}", exitCode);
    } else if (auto f = FindFiguresLine(output, why)) {
        // The seed in the figures must be the one asked for, or a result could be credited to the
        // wrong battle.
        if (f->seed != seed)
            row.error = fmt::format("figures of seed {}, not {}", f->seed, seed);
        else
            row.figures = std::move(f);
    } else {
        row.error = why;
    }
    return row;
}

std::string BalanceTable(const std::vector<BalanceRow>& rows) {
    // Widths are in terminal columns. The last one is 0 because the cause ends the line and needs
    // no padding.
    const std::vector<std::pair<std::string, size_t>> head = {
        {"seed", 6},         {"result", 7},          {"end", 6},    {"boss", 7},  {"came", 6},
        {"kills 1/2/3", 13}, {"level 1/2/4/8m", 15}, {"earned", 7}, {"spent", 7}, {"visits", 7},
        {"bought", 7},       {"dealt", 10},          {"taken", 9},  {"cause", 0}};
    std::string out;
    for (size_t i = 0; i < head.size(); ++i)
        out += Pad(head[i].first, head[i].second + (i + 1 < head.size() ? 1 : 0));
    out += "\n";
    // The cells must be pushed in the order of `head`, since both the widths and the right
    // alignment below go by index.
    for (const BalanceRow& r : rows) {
        std::vector<std::string> cells;
        cells.push_back(std::to_string(r.seed));
        cells.push_back(ResultText(r));
        if (const auto& f = r.figures) {
            cells.push_back(ClockText(f->end));
            cells.push_back(f->boss.empty() ? "-" : f->boss);
            cells.push_back(Or(f->bossAt));
            cells.push_back(fmt::format("{}/{}/{}", f->kills[0], f->kills[1], f->kills[2]));
            cells.push_back(Levels(*f, "/"));
            for (int64_t v : {f->earned, f->spent, f->visits, f->bought, f->dealt, f->taken})
                cells.push_back(std::to_string(v));
            cells.push_back(f->cause.empty() ? "-" : f->cause);
        } else {
            // A crashed battle has just three cells. The reason is the last of them, so it is
            // printed unpadded across the remaining columns.
            cells.push_back(r.error);
        }
        std::string line;
        for (size_t i = 0; i < cells.size(); ++i) {
            const bool last = i + 1 == cells.size();
            // Right-aligns the seed and the columns from "earned" to "taken"; the clock times and
            // the joined values stay left.
            const bool number = i == 0 || (i >= 7 && i <= 12);
            line += last ? cells[i] : Pad(cells[i], head[i].second, number) + " ";
        }
        out += line + "\n";
    }
    return out;
}

// Goes over the rows once, gathering counts and times, then formats them. Lists that stayed empty
// give a quantile of 0 and so print as 00:00.
std::string BalanceSummary(const std::vector<BalanceRow>& rows) {
    int won = 0, lost = 0, cap = 0, crashed = 0, bossCame = 0;
    std::vector<double> ends, wins, bossAt;
    std::map<std::string, int> causes;
    for (const BalanceRow& r : rows) {
        // Crashed battles are counted and then left out of every time and cause below.
        if (!r.figures) {
            ++crashed;
            continue;
        }
        const BattleFigures& f = *r.figures;
        // Undecided battles count here too, so the end times cover every battle with figures,
        // while `wins` holds the won ones alone.
        ends.push_back(f.end);
        if (f.bossAt) {
            ++bossCame;
            bossAt.push_back(*f.bossAt);
        }
        if (f.result == Result::Won) {
            ++won;
            wins.push_back(f.end);
        } else if (f.result == Result::Lost) {
            ++lost;
            ++causes[f.cause.empty() ? "-" : f.cause];
        } else {
            ++cap;
        }
    }
    const size_t n = rows.size();
    std::string out = fmt::format("won {}, lost {}, undecided {} (at {}), crashed {}\n", won, lost,
                                  cap, ClockText(kBattleCapSeconds), crashed);
    out += fmt::format("end: median {}, quartiles {} and {}\n", ClockText(Quantile(ends, 0.5)),
                       ClockText(Quantile(ends, 0.25)), ClockText(Quantile(ends, 0.75)));
    out += fmt::format(
        "boss came in {} battles, median at {}; won battles ended: median {}, "
        "quartiles {} and {}\n",
        bossCame, ClockText(Quantile(bossAt, 0.5)), ClockText(Quantile(wins, 0.5)),
        ClockText(Quantile(wins, 0.25)), ClockText(Quantile(wins, 0.75)));
    // The commonest first; ties by name, so the line reads the same on every run.
    std::vector<std::pair<std::string, int>> byCount(causes.begin(), causes.end());
    // The map hands over the causes sorted by name, and a stable sort keeps that order among equal
    // counts; a plain std::sort would not promise it.
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string causeLine = "death causes:";
    for (size_t i = 0; i < byCount.size(); ++i)
        causeLine += fmt::format("{} {} {}", i ? "," : "", byCount[i].first, byCount[i].second);
    out += (byCount.empty() ? causeLine + " none" : causeLine) + "\n";
    // The share is of all rows, crashed ones included: 9 wins in 20 battles with 1 crash is 45 %,
    // not 9 of 19. With no rows it is 0 rather than a division by zero.
    const double percent = n ? 100.0 * won / static_cast<double>(n) : 0.0;
    out += fmt::format("balance: {} battles, {} won ({:.0f}%), median end {}\n", n, won, percent,
                       ClockText(Quantile(ends, 0.5)));
    return out;
}

std::string BalanceCsv(const std::vector<BalanceRow>& rows) {
    // The header and the two row forms below must keep the same columns in the same order. A
    // change to one of them has to be made in all three.
    std::string out =
        "seed,result,end_seconds,boss,boss_came_seconds,kills_tier1,kills_tier2,kills_tier3,"
        "level_1min,level_2min,level_4min,level_8min,money_earned,money_spent,merchant_visits,"
        "goods_bought,damage_dealt,damage_taken,death_cause,error\n";
    for (const BalanceRow& r : rows) {
        out += std::to_string(r.seed) + "," + ResultText(r) + ",";
        if (const auto& f = r.figures) {
            // Levels fills four columns through a single placeholder. The comma at the end leaves
            // the error column empty.
            out += fmt::format(
                "{:.3f},{},{},{},{},{},{},{},{},{},{},{},{},{},", f->end, CsvCell(f->boss),
                f->bossAt ? fmt::format("{:.3f}", *f->bossAt) : std::string(), f->kills[0],
                f->kills[1], f->kills[2], Levels(*f, ",", ""), f->earned, f->spent, f->visits,
                f->bought, f->dealt, f->taken, CsvCell(f->cause));
        } else {
            // Empty cells stand for the columns from end_seconds to death_cause, so that the
            // reason falls under "error".
            out += ",,,,,,,,,,,,,,,,," + CsvCell(r.error);
        }
        out += "\n";
    }
    return out;
}

int RunBalanceReport(const BalanceOptions& o, const char* argv0) {
    const std::string self = engine::SelfExecutable(argv0);
    if (self.empty()) {
        std::fprintf(stderr, "inkblade: --balance cannot find its own program to run battles\n");
        return 1;
    }
    // Each battle keeps its preferences apart, fresh, so it starts as a first battle does
    // whatever ran before it, and the player's own are never touched.
    std::error_code ec;
    // mkdtemp writes the name it chose over the X's, so the template has to be a string of our own
    // that can be modified.
    std::string tmpl =
        (std::filesystem::temp_directory_path(ec) / "inkblade-balance-XXXXXX").string();
    if (ec || !mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "inkblade: --balance cannot make a folder for the battles in %s\n",
                     tmpl.c_str());
        return 1;
    }
    const std::filesystem::path folder = tmpl;
    std::vector<std::vector<std::string>> runs;
    for (int i = 0; i < o.battles; ++i) {
        // Seeds run on from the first: firstSeed 5 with 3 battles gives 5, 6 and 7. The rows at
        // the end rely on the same numbering.
        const uint64_t seed = o.firstSeed + static_cast<uint64_t>(i);
        std::vector<std::string> a = {"--headless", "--scene", "battle", "--autoplay"};
        if (o.careless) a.push_back("careless");
        for (const std::string& s :
             {std::string("--seed"), std::to_string(seed), std::string("--figures"),
              std::string("--seconds"), std::to_string(static_cast<int>(kBattleCapSeconds * 1.5)),
              std::string("--prefs-dir"), (folder / std::to_string(seed)).string()})
            a.push_back(s);
        if (!o.dataDir.empty()) {
            a.push_back("--data-dir");
            a.push_back(o.dataDir);
        }
        runs.push_back(std::move(a));
    }
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is set.
    const int jobs =
        o.jobs > 0 ? o.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // Progress for a person watching; a script reading the output gets none.
    const bool watched = isatty(STDERR_FILENO) != 0;
    size_t finished = 0;
    const auto outcomes = engine::RunChildren(self, runs, jobs, [&](size_t, const auto&) {
        ++finished;
        if (watched)
            std::fprintf(stderr, "\rbalance: %zu of %zu battles run", finished, runs.size());
    });
    if (watched) std::fprintf(stderr, "\r%40s\r", "");
    // Only after RunChildren has returned, as the battles' preference folders lie inside. A
    // failure to delete is ignored and does not spoil the report.
    std::filesystem::remove_all(folder, ec);
    std::vector<BalanceRow> rows;
    // Outcomes are matched to seeds by index, in the order of `runs`; RowOfRun checks the seed
    // again wherever there are figures.
    for (size_t i = 0; i < outcomes.size(); ++i) {
        const auto& c = outcomes[i];
        rows.push_back(RowOfRun(o.firstSeed + i, c.started, c.exitCode, c.signal, c.out, c.error));
    }
    std::printf("%s\n%s", BalanceTable(rows).c_str(), BalanceSummary(rows).c_str());
    std::fflush(stdout);
    if (!o.csvFile.empty()) {
        std::ofstream csv(o.csvFile, std::ios::binary | std::ios::trunc);
        csv << BalanceCsv(rows);
        // A file that could not be opened also fails here, so one test covers opening and writing.
        // The table and summary are already printed by then.
        if (!csv.flush()) {
            std::fprintf(stderr, "inkblade: --balance-csv cannot write %s\n", o.csvFile.c_str());
            return 1;
        }
    }
    return 0;
}
