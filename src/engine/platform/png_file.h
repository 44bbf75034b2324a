#pragma once
// Writes pixels as a PNG file (screenshots, contact sheets).
#include <cstdint>
#include <string>

namespace engine {

// `pixels` holds `width` x `height` pixels, rows top to bottom, r in the low byte and alpha in
// the top one (the layout of Picture). False, with `error` set, when the file cannot be made or
// written, or is not a regular file (a device, a FIFO, a link out of its folder). Missing folders
// are not made: a path is taken as the user typed it.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height,
              std::string& error);

}  // namespace engine
