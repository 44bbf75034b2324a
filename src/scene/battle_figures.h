#pragma once
// The figures of one whole battle, as a battle run for the balance report hands them to the
// report: one line of `key=value` words on standard output, versioned, which the report reads
// back. A line that does not read whole is refused with the reason, never half taken.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct BattleFigures {
    enum class Result { Won, Lost, Cap };
    static constexpr int kVersion = 1;
    // The minutes at which the hero's level is taken.
    static constexpr std::array<int, 4> kLevelMinutes = {1, 2, 4, 8};

    uint64_t seed = 0;
    Result result = Result::Cap;
    double end = 0;    // battle seconds when it was decided (or the cap)
    std::string boss;  // empty: none came
    std::optional<double> bossAt;
    std::array<int64_t, 3> kills{};            // by tier: ordinary, elite, boss
    std::array<std::optional<int>, 4> levels;  // at kLevelMinutes; empty: the battle had ended
    int64_t earned = 0, spent = 0;
    int64_t visits = 0, bought = 0;  // shop openings, goods bought
    int64_t dealt = 0, taken = 0;    // damage
    std::string cause;  // what dealt the hero's last damage, for a lost battle; else empty
};

// The line a battle prints: "battle-figures 1 seed=7 result=win end=532.417 ...".
std::string FormatFiguresLine(const BattleFigures& f);
// Reads a line of FormatFiguresLine; nullopt with `why` set when it is not one.
std::optional<BattleFigures> ParseFiguresLine(std::string_view line, std::string& why);
// Finds the figures line in a battle run's whole output and reads it.
std::optional<BattleFigures> FindFiguresLine(std::string_view output, std::string& why);

// A word for the line from free text: spaces and '=' would split it, so they become '_'.
std::string FiguresWord(std::string_view text);
