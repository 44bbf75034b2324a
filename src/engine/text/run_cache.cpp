#include "engine/text/run_cache.h"

#include <list>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/text/fonts.h"
#include "engine/text/text_draw.h"

namespace engine::text {

namespace {

struct Entry {
    std::string text;
    RunKey key;  // its text views `text` above
    RunTexture run;
    int64_t bytes = 0;
};

struct KeyHash {
    size_t operator()(const RunKey& k) const {
        size_t h = std::hash<std::string_view>{}(k.text);
        uint64_t packed = static_cast<uint64_t>(k.slot) << 48 ^ static_cast<uint64_t>(k.px) << 24 ^
                          static_cast<uint64_t>(k.outline) << 4 ^ (k.synthBold ? 2u : 0u) ^
                          (k.italic ? 1u : 0u);
        return h ^ (packed * 0x9E3779B97F4A7C15ull);
    }
};

struct Cache {
    SDL_Renderer* owner = nullptr;
    std::list<Entry> lru;  // most recent first
    std::unordered_map<RunKey, std::list<Entry>::iterator, KeyHash> index;
    RunCounters counters;
    int64_t maxRuns = kDefaultMaxRuns;
    int64_t maxBytes = kDefaultMaxBytes;
};
Cache& C() {
    static Cache c;
    return c;
}

void Drop(Cache& c, std::list<Entry>::iterator it) {
    if (it->run.texture) SDL_DestroyTexture(it->run.texture);
    c.counters.bytes -= it->bytes;
    --c.counters.runs;
    c.index.erase(it->key);
    c.lru.erase(it);
}

// Never evicts the newest entry: the caller is about to draw it.
void Trim(Cache& c) {
    while (c.lru.size() > 1 && (c.counters.runs > c.maxRuns || c.counters.bytes > c.maxBytes)) {
        Drop(c, std::prev(c.lru.end()));
        ++c.counters.evictions;
    }
}

void Forget(Cache& c) {
    c.index.clear();
    c.lru.clear();
    c.counters.runs = 0;
    c.counters.bytes = 0;
}

RunTexture Rasterise(SDL_Renderer* renderer, const RunKey& key) {
    RunTexture out;
    TTF_Font* font = GetFont(key.slot, key.px, key.synthBold, key.italic, key.outline);
    if (!font || key.text.empty()) return out;
    std::string text(key.text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return out;  // a blank run has nothing to render
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, surface);
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        out = {tex, surface->w, surface->h};
    } else {
        static bool said = false;
        if (!said) {
            said = true;
            Log::Error(std::string("text run texture of ") + std::to_string(surface->w) + "x" +
                       std::to_string(surface->h) + " px failed: " + SDL_GetError());
        }
    }
    SDL_FreeSurface(surface);
    return out;
}

bool IsLoneDigit(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

Entry& Insert(Cache& c, SDL_Renderer* renderer, const RunKey& key) {
    RunTexture run = Rasterise(renderer, key);
    if (run.texture) ++c.counters.rasterisations;
    c.lru.push_front(Entry{std::string(key.text), key, run, 0});
    Entry& e = c.lru.front();
    e.key.text = e.text;
    e.bytes = static_cast<int64_t>(run.width) * run.height * 4;
    c.index.emplace(e.key, c.lru.begin());
    ++c.counters.runs;
    c.counters.bytes += e.bytes;
    return e;
}

}  // namespace

const RunTexture* GetRun(SDL_Renderer* renderer, const RunKey& key) {
    if (!renderer) return nullptr;
    Cache& c = C();
    if (c.owner != renderer) {
        if (!c.lru.empty()) {
            // The old renderer may be gone (and its textures with it): let them go untouched.
            Log::Warning("text: drawing with a new renderer before ReleaseCache; " +
                         std::to_string(c.lru.size()) + " cached runs dropped");
            Forget(c);
        }
        c.owner = renderer;
    }
    if (auto it = c.index.find(key); it != c.index.end()) {
        ++c.counters.hits;
        c.lru.splice(c.lru.begin(), c.lru, it->second);
        return &it->second->run;
    }
    ++c.counters.misses;
    if (IsLoneDigit(key.text)) {
        // A digit never comes alone: the other nine at this size and style are rendered with it
        // (before it, so the one asked for is the newest), and a number reaching a size first
        // costs one burst instead of a rasterisation each time a digit not yet seen turns up.
        for (char d = '0'; d <= '9'; ++d) {
            RunKey sibling = key;
            sibling.text = std::string_view(&d, 1);
            if (d != key.text[0] && !c.index.contains(sibling)) Insert(c, renderer, sibling);
        }
    }
    Entry& e = Insert(c, renderer, key);
    Trim(c);
    return &e.run;
}

void ReleaseRuns() {
    Cache& c = C();
    for (Entry& e : c.lru)
        if (e.run.texture) SDL_DestroyTexture(e.run.texture);
    Forget(c);
    c.owner = nullptr;
}

RunCounters GetRunCounters() {
    return C().counters;
}

void ResetRunCounters() {
    RunCounters& k = C().counters;
    k.hits = k.misses = k.rasterisations = k.evictions = 0;
}

void SetRunLimits(int64_t maxRuns, int64_t maxBytes) {
    Cache& c = C();
    c.maxRuns = maxRuns < 1 ? 1 : maxRuns;
    c.maxBytes = maxBytes < 0 ? 0 : maxBytes;
    Trim(c);
}

}  // namespace engine::text
