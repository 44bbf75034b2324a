/*
 * Weighted picking by running totals: construction fills them in, and a draw scans for the first
 * one above it.
 */
#include "kit/tools/odds.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

Odds::Odds(std::span<OddsElement> array) : oddsArray(array) {
    float total = 0;
    for (auto& e : oddsArray) {
        total += e.chance;
        e.region = total;
    }
    sum = total;
}

int32_t Odds::GetRamdomValue() const {
    return ValueForDraw(engine::Random::Range(0.f, sum));
}

int32_t Odds::ValueForDraw(float r) const {
    if (oddsArray.empty()) {
        engine::Log::Warning("Odds: 空的概率表，返回 0");
        return 0;
    }
    // Weights 1 and 3 give regions 1 and 4, so a draw of 0.5 picks the first and 1 the second.
    for (const auto& e : oddsArray)
        if (e.region > r) return e.value;
    return oddsArray.front().value;
}
