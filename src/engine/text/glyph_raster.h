#pragma once
// Text rasterised on the CPU alone (no renderer, no video), for pictures painted by code: the
// coverage of a run in one face, cropped to its ink.
#include <string_view>
#include <vector>

#include "engine/text/text.h"

namespace engine::text {

struct Coverage {
    int width = 0, height = 0;
    std::vector<float> alpha;  // 0..1, rows top to bottom
    bool Empty() const { return width == 0 || height == 0; }
};

// Whether the face can be opened (the answer is kept). Safe from any thread.
bool RasterFaceAvailable(Text::Font font, bool bold);

// The coverage of `utf8` at `px` pixels to the em; empty when the face cannot be opened, lacks
// the first character of `utf8`, or the run has no ink. Safe from any thread: one face is
// resized per run, so runs of a face are drawn one at a time.
Coverage RasterizeRun(Text::Font font, bool bold, std::string_view utf8, int px);

}  // namespace engine::text
