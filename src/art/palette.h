#pragma once
// The palette of the ink painter: one paper, one ink and a few pigments.
#include "art/canvas.h"

namespace art {

inline constexpr Color kPaper = Hex(0xEFE8D8);
inline constexpr Color kPaperShade = Hex(0xE2D8C3);
inline constexpr Color kInk = Hex(0x1F1B16);
inline constexpr Color kInkWash = Hex(0x5A544B);
inline constexpr Color kVermilion = Hex(0xB3261E);
inline constexpr Color kJade = Hex(0x3F7F5F);
inline constexpr Color kOchre = Hex(0xA8792A);
inline constexpr Color kIndigo = Hex(0x2D4E7A);
inline constexpr Color kWhite = Hex(0xFFFFFF);
// Mounting silk and scroll rods.
inline constexpr Color kMount = Hex(0xCDBE9F);
inline constexpr Color kWood = Hex(0x4A3524);

}  // namespace art
