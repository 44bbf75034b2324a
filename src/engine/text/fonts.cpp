#include "engine/text/fonts.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_draw.h"
#include "engine/text/utf8.h"

namespace engine::text {

namespace {

// Noto CJK's vertical metrics, for estimates when no font is installed.
constexpr float kEstimateAscent = 1.16f;
constexpr float kEstimateDescent = 0.29f;
constexpr size_t kMaxOpenFonts = 16;
constexpr int kMinMeasurePx = 8;
constexpr int kMaxMeasurePx = 256;

struct Slot {
    bool resolved = false;
    FaceRef ref;
    FontFace face;
};

// One open face per file, style and whether it is outlined; the pixel size and the outline's
// width are switched on it as asked. A face of a CJK file costs about 2 MB of parsed tables,
// and pop-ups that swell ask for a new size nearly every frame: a face per size held over a
// hundred megabytes.
struct FontKey {
    int slot, style;
    bool outlined;
    auto operator<=>(const FontKey&) const = default;
};
struct OpenFont {
    TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
    int px = 0, outline = 0;
};

struct State {
    Slot slots[4];                 // family * 2 + bold
    std::vector<FontFace> files;   // distinct files that opened, indexed by FaceRef::slot
    std::vector<FontFace> broken;  // files that did not open (reported once)
    // Font files mapped into memory: FreeType then reads glyphs without a seek and a read
    // each (SDL_ttf keeps few glyphs, and CJK text keeps asking for new ones).
    std::map<std::string, std::pair<void*, size_t>> mapped;
    std::map<FontKey, OpenFont> open;
    // Pixel widths of single characters by font and code point: wrapping CJK measures every
    // character on its own, and the same few hundred recur.
    std::unordered_map<uint64_t, int> charWidths;
    uint64_t useClock = 0;
    uint64_t generation = 1;
    bool ttfFailed = false;
};
// Never destroyed: open fonts stay valid until the process ends, whatever SDL_ttf's own
// shutdown order.
State& S() {
    static State& s = *new State;
    return s;
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (S().ttfFailed) return false;
    if (TTF_Init() != 0) {
        S().ttfFailed = true;
        Log::Error(std::string("SDL_ttf failed to start: ") + TTF_GetError() +
                   "; texts are measured by estimate and not drawn");
        return false;
    }
    return true;
}

TTF_Font* OpenFace(const FontFace& f, int px) {
    auto& mapped = S().mapped;
    auto it = mapped.find(f.path);
    if (it == mapped.end()) {
        std::pair<void*, size_t> region{nullptr, 0};
        int fd = ::open(f.path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < INT32_MAX) {
            void* p =
                ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) region = {p, static_cast<size_t>(st.st_size)};
        }
        if (fd >= 0) ::close(fd);
        it = mapped.emplace(f.path, region).first;
    }
    if (!it->second.first) return TTF_OpenFontIndex(f.path.c_str(), px, f.index);
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.first, static_cast<int>(it->second.second));
    return rw ? TTF_OpenFontIndexRW(rw, 1, px, f.index) : nullptr;
}

bool Opens(const FontFace& f) {
    TTF_Font* probe = OpenFace(f, 16);
    if (!probe) {
        Log::Error("font file " + f.path + " (face " + std::to_string(f.index) +
                   ") cannot be opened: " + TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    return true;
}

int SlotOf(const FontFace& f) {
    auto& files = S().files;
    for (size_t k = 0; k < files.size(); ++k)
        if (files[k].path == f.path && files[k].index == f.index) return static_cast<int>(k);
    for (const FontFace& b : S().broken)
        if (b.path == f.path && b.index == f.index) return -1;
    if (!Opens(f)) {
        S().broken.push_back(f);
        return -1;
    }
    files.push_back(f);
    return static_cast<int>(files.size() - 1);
}

struct Scaled {
    TTF_Font* font;
    float unitsPerPixel;
    uint64_t key;  // slot, pixel size and style, for the width memo
};
// The measuring font of a run, or no font (estimate).
Scaled MeasureFont(Text::Font family, uint32_t flags, float size) {
    FaceRef ref = ResolveFace(family, flags & kBold);
    if (ref.slot < 0 || !(size > 0)) return {nullptr, 0, 0};
    int px = MeasurePixels(size);
    bool italic = flags & kItalic;
    TTF_Font* f = GetFont(ref.slot, px, ref.synthBold, italic, 0);
    uint64_t key = static_cast<uint64_t>(ref.slot) << 12 | static_cast<uint64_t>(px) << 2 |
                   (ref.synthBold ? 2u : 0u) | (italic ? 1u : 0u);
    return {f, size / static_cast<float>(px), key << 21};
}

float EstimateAdvance(char32_t cp, float size) {
    if (IsWide(cp)) return size;
    if (cp == ' ') return size * 0.3f;
    return size * 0.55f;
}

}  // namespace

FaceRef ResolveFace(Text::Font font, bool bold) {
    Slot& slot = S().slots[static_cast<int>(font) * 2 + (bold ? 1 : 0)];
    if (slot.resolved) return slot.ref;
    slot.resolved = true;
    if (!EnsureTtf()) return slot.ref;
    Text::Font other = font == Text::Font::Serif ? Text::Font::Sans : Text::Font::Serif;
    // The asked face first; then the other weight, then the other family, so text shows
    // whenever any of the four is installed.
    const std::pair<Text::Font, bool> order[] = {
        {font, bold}, {font, !bold}, {other, bold}, {other, !bold}};
    for (auto [fam, wantBold] : order) {
        FontFace f = FontFile(fam, wantBold);
        if (f.path.empty()) continue;
        int k = SlotOf(f);
        if (k < 0) continue;
        slot.face = f;
        slot.ref.slot = k;
        // A bold request met by a regular file is emboldened; a regular request never is.
        slot.ref.synthBold = bold && (f.synthesizeBold || !wantBold);
        return slot.ref;
    }
    static bool said = false;
    if (!said) {
        said = true;
        Log::Error("no usable font: texts are measured by estimate and not drawn");
    }
    return slot.ref;
}

bool FontsAvailable() {
    return ResolveFace(Text::Font::Sans, false).slot >= 0;
}

TTF_Font* GetFont(int slot, int px, bool synthBold, bool italic, int outline) {
    State& s = S();
    if (slot < 0 || slot >= static_cast<int>(s.files.size()) || px <= 0) return nullptr;
    int style = (synthBold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    FontKey key{slot, style, outline > 0};
    auto it = s.open.find(key);
    if (it == s.open.end()) {
        if (s.open.size() >= kMaxOpenFonts) {
            auto oldest = std::min_element(s.open.begin(), s.open.end(), [](auto& a, auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            if (oldest->second.font) TTF_CloseFont(oldest->second.font);
            s.open.erase(oldest);
        }
        const FontFace& f = s.files[slot];
        TTF_Font* font = OpenFace(f, px);
        if (font) {
            TTF_SetFontStyle(font, style);
            if (outline > 0) TTF_SetFontOutline(font, outline);
        } else {
            Log::Error("font file " + f.path + " cannot be opened at " + std::to_string(px) +
                       " px: " + TTF_GetError());
        }
        it = s.open.emplace(key, OpenFont{font, 0, px, outline}).first;
    }
    OpenFont& entry = it->second;
    if (entry.font && entry.px != px) {
        if (TTF_SetFontSize(entry.font, px) == 0) entry.px = px;
    }
    if (entry.font && entry.outline != outline) {
        TTF_SetFontOutline(entry.font, outline);
        entry.outline = outline;
    }
    entry.lastUse = ++s.useClock;
    // A size that would not take leaves the face at its old size: better no text than wrong.
    return entry.px == px ? entry.font : nullptr;
}

int MeasurePixels(float size) {
    float r = std::round(size);
    return static_cast<int>(
        std::clamp(r, static_cast<float>(kMinMeasurePx), static_cast<float>(kMaxMeasurePx)));
}

FontMetrics Metrics(Text::Font font, uint32_t flags, float size) {
    Scaled m = MeasureFont(font, flags, size);
    if (!m.font) return {size * kEstimateAscent, size * kEstimateDescent};
    return {static_cast<float>(TTF_FontAscent(m.font)) * m.unitsPerPixel,
            static_cast<float>(-TTF_FontDescent(m.font)) * m.unitsPerPixel};
}

float Width(Text::Font font, uint32_t flags, float size, std::string_view utf8) {
    Scaled m = MeasureFont(font, flags, size);
    int w = 0, h = 0;
    if (m.font) {
        size_t end = 0;
        uint64_t memo = 0;
        if (!utf8.empty()) {
            char32_t cp = DecodeUtf8(utf8, end);
            if (end == utf8.size()) {
                memo = m.key | cp;
                if (auto it = S().charWidths.find(memo); it != S().charWidths.end())
                    return static_cast<float>(it->second) * m.unitsPerPixel;
            }
        }
        std::string z(utf8);  // SDL_ttf wants a terminated string
        if (TTF_SizeUTF8(m.font, z.c_str(), &w, &h) == 0) {
            if (memo) S().charWidths[memo] = w;
            return static_cast<float>(w) * m.unitsPerPixel;
        }
    }
    float sum = 0;
    for (size_t i = 0; i < utf8.size();)
        sum += EstimateAdvance(DecodeUtf8(utf8, i), size);
    return sum;
}

uint64_t FontGeneration() {
    return S().generation;
}

void CloseFonts() {
    State& s = S();
    for (auto& [key, f] : s.open)
        if (f.font) TTF_CloseFont(f.font);
    s.open.clear();
    for (auto& [path, region] : s.mapped)
        if (region.first) ::munmap(region.first, region.second);
    s.mapped.clear();
    s.charWidths.clear();
    s.files.clear();
    s.broken.clear();
    for (Slot& slot : s.slots)
        slot = Slot{};
    ++s.generation;
    ForgetFontFiles();
}

}  // namespace engine::text
