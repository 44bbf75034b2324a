#pragma once
// The fonts behind the texts: each family and weight resolved once to a file that opens (with
// fallbacks between weights and families), SDL_ttf fonts opened per pixel size and kept, and
// the metrics layout needs, in the text's own units. Without any usable font the metrics are
// estimates, so layout still works and nothing is drawn.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string_view>

#include "engine/text/text.h"

namespace engine::text {

// A family and weight after fallbacks: the slot names the file, synthBold asks for emboldening.
struct FaceRef {
    int slot = -1;  // -1: no font at all
    bool synthBold = false;
};
FaceRef ResolveFace(Text::Font font, bool bold);
bool FontsAvailable();

// The font of a slot at `px` pixels per em, italic sheared and bold emboldened as asked, with an
// outline of `outline` pixels; nullptr when it cannot be opened. Valid until the next call.
TTF_Font* GetFont(int slot, int px, bool synthBold, bool italic, int outline);

// The pixel size layout measures a run of `size` units at (then scales to units).
int MeasurePixels(float size);

struct FontMetrics {
    float ascent = 0;   // above the baseline
    float descent = 0;  // below it (positive)
};
// In units of the text, for a run of `size` with `flags` (RunFlag bits).
FontMetrics Metrics(Text::Font font, uint32_t flags, float size);
float Width(Text::Font font, uint32_t flags, float size, std::string_view utf8);

// Bumped whenever fonts are reloaded, so cached layouts measured with old fonts go stale.
uint64_t FontGeneration();
void CloseFonts();       // closes every open font and forgets the resolved faces
void ForgetFontFiles();  // forgets what FontFile found (font_lookup.cpp)

}  // namespace engine::text
