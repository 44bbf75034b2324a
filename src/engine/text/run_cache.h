#pragma once
// Rendered runs: each run's text rendered once, white, into a texture that drawing tints.
// Bounded by count and by texture bytes, least recently used evicted first. The textures
// belong to one renderer; ReleaseRuns must run before that renderer is destroyed.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string_view>

namespace engine::text {

struct RunKey {
    int slot = 0;  // font file
    int px = 0;    // pixels per em
    bool synthBold = false;
    bool italic = false;
    int outline = 0;  // pixels
    std::string_view text;
    bool operator==(const RunKey&) const = default;
};

struct RunTexture {
    SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (blank run, failed render)
    int width = 0, height = 0;
};

// The texture of a run, rendered on a miss; nullptr only without a renderer.
const RunTexture* GetRun(SDL_Renderer* renderer, const RunKey& key);
void ReleaseRuns();

struct RunCounters {
    int64_t hits = 0, misses = 0, rasterisations = 0, evictions = 0;
    int64_t runs = 0, bytes = 0;
};
RunCounters GetRunCounters();
void ResetRunCounters();
void SetRunLimits(int64_t maxRuns, int64_t maxBytes);

}  // namespace engine::text
