#pragma once
// A cumulative-weight table of integer results. The table writes the running totals into the
// caller's own elements.
#include <cstdint>
#include <span>

struct OddsElement {
    int32_t value = 0;  // the result
    float chance = 0;   // the weight
    float region = 0;   // the running total up to and including this element
};

class Odds {
  public:
    std::span<OddsElement> oddsArray;
    float sum = 0;

    explicit Odds(std::span<OddsElement> array);
    // A draw in [0, sum] mapped through ValueForDraw.
    int32_t GetRamdomValue() const;
    // The first element whose region lies strictly above r; the first element's value when
    // none does (r == sum). An empty table answers 0 with a log line.
    int32_t ValueForDraw(float r) const;
};
