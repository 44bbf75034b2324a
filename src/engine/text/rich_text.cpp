/*
 * Splits a string into styled runs and line breaks, working from left to right. ParseRichText
 * finds the breaks and the tag candidates and hands the literal stretches to Parser, which holds
 * them as pending text until the style changes, a break arrives or parsing finishes. When Parser
 * refuses a tag, none of its state has changed, and the tag's characters go on as ordinary text.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/from_chars.h"

namespace engine::text {

namespace {

// A tag is short; anything longer before its ">" is text that happens to contain a "<".
constexpr size_t kMaxTagLength = 48;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA", optionally in double quotes.
std::optional<Color> ParseHexColor(std::string_view v) {
    v = Trim(v);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty() || v.front() != '#') return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    // Six digits leave the alpha at 255: "#FF8000" gives 255, 128, 0, 255.
    uint8_t ch[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < v.size(); k += 2) {
        int hi = HexDigit(v[k]), lo = HexDigit(v[k + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[k / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(ch[0], ch[1], ch[2], ch[3]);
}

// "120" (absolute) or "90%" (of `current`); decimals allowed; must be positive and finite.
std::optional<float> ParseSize(std::string_view v, float current) {
    v = Trim(v);
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    if (v.empty()) return std::nullopt;
    float number = 0;
    auto [end, ec] = FromChars(v.data(), v.data() + v.size(), number);
    // The number must use up the whole value, so "12px" and "90 %" are refused.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(number) || number <= 0)
        return std::nullopt;
    // With a current size of 36, "50%" gives 18, and a second "50%" inside it gives 9.
    float size = percent ? current * number / 100.f : number;
    return std::clamp(size, 0.001f, kMaxRunSize);
}

class Parser {
  public:
    Parser(float baseSize, uint32_t baseFlags) : baseFlags_(baseFlags) {
        sizes_.push_back(std::clamp(baseSize, 0.f, kMaxRunSize));
    }

    void Text(std::string_view s) { pending_.append(s); }
    void Break() {
        Flush();
        RichRun r;
        r.style = Current();
        r.lineBreak = true;
        out_.push_back(std::move(r));
    }

    // Applies the tag between "<" and ">"; false when it is not a tag this parser knows.
    bool Tag(std::string_view body) {
        // "a < b" is a comparison, not a tag.
        if (body.empty() || body.front() == ' ') return false;
        std::string tag = Lower(Trim(body));
        // One letter opens a flag, "/" and a letter close it; a lone "/" gets in here too and is
        // refused by FlagIndex.
        if (tag.size() == 1 || (tag.size() == 2 && tag[0] == '/')) {
            int bit = FlagIndex(tag.back());
            if (bit < 0) return false;
            if (tag[0] != '/') return Change([&] { ++depth_[bit]; });
            // With no "<b>" open, "</b>" stays literal even when baseFlags_ already makes the text
            // bold.
            if (depth_[bit] == 0) return false;
            return Change([&] { --depth_[bit]; });
        }
        // This also closes the short "<#RRGGBB>" form, since both forms push onto colors_.
        if (tag == "/color") {
            if (colors_.empty()) return false;
            return Change([&] { colors_.pop_back(); });
        }
        if (tag == "/size") {
            // The bottom entry is the base size, which no tag may pop: sizes_.back() relies on it.
            if (sizes_.size() <= 1) return false;
            return Change([&] { sizes_.pop_back(); });
        }
        std::string_view value;
        if (tag.rfind("color=", 0) == 0)
            value = std::string_view(tag).substr(6);
        else if (tag.front() == '#')
            value = tag;
        if (!value.empty()) {
            auto c = ParseHexColor(value);
            if (!c) return false;
            return Change([&] { colors_.push_back(*c); });
        }
        if (tag.rfind("size=", 0) == 0) {
            auto s = ParseSize(tag.substr(5), sizes_.back());
            if (!s) return false;
            return Change([&] { sizes_.push_back(*s); });
        }
        return false;
    }

    std::vector<RichRun> Finish() {
        Flush();
        return std::move(out_);
    }

  private:
    // The result is both the slot in depth_ and the bit position in RunFlag: 's' gives 3, and 1u
    // << 3 is kStrike.
    static int FlagIndex(char c) {
        switch (c) {
            case 'b':
                return 0;
            case 'i':
                return 1;
            case 'u':
                return 2;
            case 's':
                return 3;
            default:
                return -1;
        }
    }

    RunStyle Current() const {
        RunStyle st;
        st.size = sizes_.back();
        st.flags = baseFlags_;
        for (int k = 0; k < 4; ++k)
            if (depth_[k] > 0) st.flags |= 1u << k;
        if (!colors_.empty()) {
            st.hasColor = true;
            st.color = colors_.back();
        }
        return st;
    }

    template <class Fn>
    bool Change(Fn&& fn) {
        // The pending text must leave before fn alters the style, or it would come out in the
        // style of the tag that follows it.
        Flush();
        fn();
        return true;
    }

    // Emits the pending text in the current style, merging with the previous run when equal.
    void Flush() {
        if (pending_.empty()) return;
        RunStyle st = Current();
        if (!out_.empty() && !out_.back().lineBreak && out_.back().style == st)
            out_.back().text += pending_;
        else
            out_.push_back({std::move(pending_), st, false});
        // Needed on both paths: merging only copies the text, and a moved-from string has no
        // guaranteed contents.
        pending_.clear();
    }

    uint32_t baseFlags_;
    // Open tags per flag, so in "<b><b>x</b>y</b>" the y is still bold.
    int depth_[4] = {0, 0, 0, 0};
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::string pending_;
    std::vector<RichRun> out_;
};

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view text, float baseSize, uint32_t baseFlags,
                                   bool richText) {
    Parser p(baseSize, baseFlags);
    // From literalStart up to i lies literal text not yet handed to the parser.
    size_t i = 0, literalStart = 0;
    auto flushLiteral = [&](size_t end) {
        if (end > literalStart) p.Text(text.substr(literalStart, end - literalStart));
    };
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            flushLiteral(i);
            // "\r\n" counts as one break, while "\n\r" makes two.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            p.Break();
            literalStart = i;
            continue;
        }
        if (richText && c == '<') {
            // Stopping at another "<" lets "a<<b>c" keep the first "<" as text and still take
            // "<b>" as a tag; stopping at a line end keeps a tag from spanning two lines.
            size_t close = text.find_first_of("<>\r\n", i + 1);
            if (close != std::string_view::npos && text[close] == '>' &&
                close - i - 1 <= kMaxTagLength && close > i + 1) {
                std::string_view body = text.substr(i + 1, close - i - 1);
                // Text before the tag belongs to the style before it.
                flushLiteral(i);
                if (p.Tag(body)) {
                    i = close + 1;
                    literalStart = i;
                    continue;
                }
                // The text before it has already been handed over, so starting any earlier would
                // repeat it.
                literalStart = i;  // not a tag: "<" and what follows stay literal
            }
        }
        ++i;
    }
    // Text after the last tag or break is still waiting here.
    flushLiteral(text.size());
    return p.Finish();
}

}  // namespace engine::text
