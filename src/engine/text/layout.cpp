#include "engine/text/layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <unordered_map>

#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace engine::text {

namespace {

constexpr float kWrapSlack = 0.01f;  // float noise when a line fits exactly

// Digits: they have fixed widths in the game's faces and do not kern, so laying them one by one
// moves nothing. (Marks such as "." do kern with letters, as in "LV.", and stay in their runs.)
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

struct Cp {
    char32_t c;
    uint32_t piece;  // index of the rich run it came from
};

struct Range {
    size_t begin, end;
    bool wrapped;  // ended by wrapping, not by the text
};

class LineBuilder {
  public:
    LineBuilder(const LayoutRequest& r, TextLayout& out, float spacing)
        : r_(r), out_(out), spacing_(spacing) {}

    // Lays out one line of the text (between breaks), which may wrap into several.
    void Add(const std::vector<const RichRun*>& pieces, const RunStyle& emptyStyle) {
        std::vector<Cp> cps;
        for (uint32_t p = 0; p < pieces.size(); ++p) {
            std::string_view s = pieces[p]->text;
            for (size_t i = 0; i < s.size();) {
                char32_t c = DecodeUtf8(s, i);
                if (c == '\t') c = ' ';
                if (c < 0x20 || c == 0x7F) continue;  // control characters draw nothing
                cps.push_back({c, p});
            }
        }
        if (cps.empty()) {
            Emit(pieces, cps, {0, 0, false}, emptyStyle);
            return;
        }
        for (const Range& range : Break(pieces, cps))
            Emit(pieces, cps, range, emptyStyle);
    }

  private:
    // Width of cps[begin, end) as drawn: each run's part measured whole (kerning included).
    float RangeWidth(const std::vector<const RichRun*>& pieces, const std::vector<Cp>& cps,
                     size_t begin, size_t end) const {
        float w = 0;
        std::string part;
        for (size_t k = begin; k < end;) {
            uint32_t piece = cps[k].piece;
            part.clear();
            for (; k < end && cps[k].piece == piece; ++k)
                AppendUtf8(part, cps[k].c);
            const RunStyle& st = pieces[piece]->style;
            w += Width(r_.font, st.flags, st.size, part);
        }
        return w;
    }

    // Greedy filling: units run from one break opportunity to the next, their trailing spaces
    // hang past the line's end; a unit wider than a whole line is cut between characters.
    std::vector<Range> Break(const std::vector<const RichRun*>& pieces,
                             const std::vector<Cp>& cps) const {
        std::vector<Range> ranges;
        const size_t n = cps.size();
        if (!(r_.maxWidth > 0 && std::isfinite(r_.maxWidth))) {
            ranges.push_back({0, n, false});
            return ranges;
        }
        const float limit = r_.maxWidth + kWrapSlack;
        size_t lineStart = 0;
        float lineWidth = 0;  // of the units on the line, trailing spaces included
        bool ink = false;     // a line never holds only spaces
        size_t begin = 0;
        while (begin < n) {
            size_t end = begin + 1;
            while (end < n && !CanBreakBetween(cps[end - 1].c, cps[end].c))
                ++end;
            size_t visibleEnd = end;
            while (visibleEnd > begin && IsBreakSpace(cps[visibleEnd - 1].c))
                --visibleEnd;
            float visible = RangeWidth(pieces, cps, begin, visibleEnd);
            if (ink && visibleEnd > begin && lineWidth + visible > limit) {
                ranges.push_back({lineStart, begin, true});
                lineStart = begin;
                lineWidth = 0;
                ink = false;
            }
            if (visible > limit) {
                // Cut the unit: as many characters per line as fit, at least one.
                for (size_t k = lineStart + 1; k < visibleEnd; ++k) {
                    if (RangeWidth(pieces, cps, lineStart, k + 1) > limit) {
                        ranges.push_back({lineStart, k, true});
                        lineStart = k;
                    }
                }
                lineWidth = RangeWidth(pieces, cps, lineStart, end);
            } else {
                lineWidth += visible + RangeWidth(pieces, cps, visibleEnd, end);
            }
            if (visibleEnd > begin) ink = true;
            begin = end;
        }
        ranges.push_back({lineStart, n, false});
        return ranges;
    }

    void Emit(const std::vector<const RichRun*>& pieces, const std::vector<Cp>& cps, Range range,
              const RunStyle& emptyStyle) {
        size_t end = range.end;
        if (range.wrapped)
            while (end > range.begin && IsBreakSpace(cps[end - 1].c))
                --end;
        LaidLine line;
        for (size_t k = range.begin; k < end;) {
            uint32_t piece = cps[k].piece;
            PlacedRun run;
            run.style = pieces[piece]->style;
            // Digits stand alone, so a number that changes every second (a countdown, a
            // score) is drawn from a dozen cached characters instead of rendered anew.
            if (IsDigit(cps[k].c)) {
                AppendUtf8(run.text, cps[k].c);
                ++k;
            } else {
                for (; k < end && cps[k].piece == piece && !IsDigit(cps[k].c); ++k)
                    AppendUtf8(run.text, cps[k].c);
            }
            run.x = line.width;
            run.width = Width(r_.font, run.style.flags, run.style.size, run.text);
            FontMetrics m = Metrics(r_.font, run.style.flags, run.style.size);
            run.ascent = m.ascent;
            run.descent = m.descent;
            line.width += run.width;
            line.ascent = std::max(line.ascent, m.ascent);
            line.descent = std::max(line.descent, m.descent);
            line.runs.push_back(std::move(run));
        }
        if (line.runs.empty()) {
            FontMetrics m = Metrics(r_.font, emptyStyle.flags, emptyStyle.size);
            line.ascent = m.ascent;
            line.descent = m.descent;
        }
        if (!out_.lines.empty()) {
            const LaidLine& prev = out_.lines.back();
            top_ += (prev.ascent + prev.descent) * spacing_;
        }
        line.baseline = top_ + line.ascent;
        out_.width = std::max(out_.width, line.width);
        out_.height = top_ + line.ascent + line.descent;
        out_.lines.push_back(std::move(line));
    }

    const LayoutRequest& r_;
    TextLayout& out_;
    float spacing_;
    float top_ = 0;
};

// ---- the cache

struct KeyView {
    std::string_view text;
    float fontSize, lineSpacing, maxWidth;
    uint32_t fontStyle;
    int font;
    bool richText;
    uint64_t generation;
    bool operator==(const KeyView&) const = default;
};
struct Entry {
    std::string text;
    KeyView key;  // its text views `text` above
    std::shared_ptr<const TextLayout> layout;
};
struct KeyHash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const {
        size_t h = std::hash<std::string_view>{}(k.text);
        auto mix = [&](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
        uint32_t bits[3];
        std::memcpy(&bits[0], &k.fontSize, 4);
        std::memcpy(&bits[1], &k.lineSpacing, 4);
        std::memcpy(&bits[2], &k.maxWidth, 4);
        for (uint32_t b : bits)
            mix(b);
        mix(k.fontStyle);
        mix(static_cast<uint64_t>(k.font) << 1 | (k.richText ? 1 : 0));
        mix(k.generation);
        return h;
    }
};

struct Cache {
    std::list<Entry> lru;  // most recent first
    std::unordered_map<KeyView, std::list<Entry>::iterator, KeyHash> index;
    LayoutCounters counters;
};
Cache& C() {
    static Cache c;
    return c;
}

// Keys compare equal to themselves: no NaN, one value for "no wrapping".
KeyView ViewOf(const LayoutRequest& r) {
    auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    return {r.text,
            finite(r.fontSize, 0),
            finite(r.lineSpacing, 1),
            r.maxWidth > 0 && std::isfinite(r.maxWidth) ? r.maxWidth : -1,
            r.fontStyle,
            static_cast<int>(r.font),
            r.richText,
            FontGeneration()};
}

}  // namespace

LayoutRequest LayoutRequest::From(const Text& t, float maxWidth) {
    LayoutRequest r;
    r.text = t.text;
    r.fontSize = t.fontSize;
    r.fontStyle = t.fontStyle;
    r.font = t.font;
    r.richText = t.richText;
    r.lineSpacing = t.lineSpacing;
    r.maxWidth = maxWidth;
    return r;
}

TextLayout BuildLayout(const LayoutRequest& r) {
    TextLayout out;
    float size = std::isfinite(r.fontSize) ? std::clamp(r.fontSize, 0.f, kMaxRunSize) : 0.f;
    std::vector<RichRun> runs = ParseRichText(r.text, size, r.fontStyle & 0xF, r.richText);
    if (runs.empty()) return out;
    float spacing = std::isfinite(r.lineSpacing) ? std::max(0.f, r.lineSpacing) : 1.f;
    LineBuilder builder(r, out, spacing);
    std::vector<const RichRun*> pieces;
    RunStyle emptyStyle = runs.front().style;
    for (const RichRun& run : runs) {
        if (run.lineBreak) {
            builder.Add(pieces, pieces.empty() ? run.style : pieces.front()->style);
            pieces.clear();
            emptyStyle = run.style;
        } else {
            pieces.push_back(&run);
        }
    }
    builder.Add(pieces, emptyStyle);
    return out;
}

std::shared_ptr<const TextLayout> CachedLayout(const LayoutRequest& r) {
    Cache& c = C();
    KeyView key = ViewOf(r);
    if (auto it = c.index.find(key); it != c.index.end()) {
        ++c.counters.hits;
        c.lru.splice(c.lru.begin(), c.lru, it->second);
        return it->second->layout;
    }
    ++c.counters.misses;
    auto layout = std::make_shared<const TextLayout>(BuildLayout(r));
    c.lru.push_front(Entry{std::string(r.text), key, layout});
    Entry& e = c.lru.front();
    e.key.text = e.text;
    c.index.emplace(e.key, c.lru.begin());
    while (c.lru.size() > kMaxCachedLayouts) {
        c.index.erase(c.lru.back().key);
        c.lru.pop_back();
    }
    return layout;
}

void ClearLayoutCache() {
    C().index.clear();
    C().lru.clear();
}

LayoutCounters& LayoutCacheCounters() {
    return C().counters;
}

Vec2 LineOrigin(const TextLayout& layout, size_t line, Text::Alignment alignment,
                const Rect& rect) {
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3;  // TopLeft, Top, TopRight, Left, ... BottomRight
    float blockTop = row == 0   ? rect.yMax()
                     : row == 1 ? rect.center().y + layout.height / 2
                                : rect.yMin() + layout.height;
    const LaidLine& l = layout.lines[line];
    float x = column == 0   ? rect.xMin()
              : column == 1 ? rect.center().x - l.width / 2
                            : rect.xMax() - l.width;
    return {x, blockTop - l.baseline};
}

}  // namespace engine::text
