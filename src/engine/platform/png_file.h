#pragma once
// Writes pixels as a PNG file (screenshots, contact sheets).
#include <cstdint>
#include <string>

namespace engine {

// `pixels` holds `width` x `height` pixels, rows top to bottom, r in the low byte and alpha in
// the top one (the layout of Picture). False, with `error` set, when the file cannot be made.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height,
              std::string& error);

}  // namespace engine
