#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/text/fonts.h"
#include "engine/text/text_draw.h"

namespace engine::text {

namespace {

std::map<std::pair<int, bool>, FontFace>& LookupCache() {
    static std::map<std::pair<int, bool>, FontFace> cache;
    return cache;
}

// Each distinct complaint is written once per run, however often the face is looked up.
void ErrorOnce(const std::string& msg) {
    static std::set<std::string> said;
    if (said.insert(msg).second) Log::Error(msg);
}

// "path" or "path#index" (the face inside a .ttc collection).
FontFace ParseOverride(const std::string& value) {
    FontFace face;
    face.path = value;
    if (auto hash = value.rfind('#'); hash != std::string::npos && hash + 1 < value.size()) {
        std::string digits = value.substr(hash + 1);
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4) {
            face.path = value.substr(0, hash);
            face.index = std::stoi(digits);
        }
    }
    return face;
}

FontFace FromOverride(Text::Font font, bool bold) {
    const char* env = font == Text::Font::Serif ? "INKBLADE_FONT_SERIF" : "INKBLADE_FONT_SANS";
    const char* key = font == Text::Font::Serif ? "font_serif" : "font_sans";
    std::string value, where;
    if (const char* v = std::getenv(env); v && *v) {
        value = v;
        where = std::string("the environment variable ") + env;
    } else if (std::string p = Prefs::GetString(key); !p.empty()) {
        value = p;
        where = std::string("the preference \"") + key + "\"";
    }
    if (value.empty()) return {};
    FontFace face = ParseOverride(value);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.path, ec)) {
        ErrorOnce("font file " + face.path + " (set by " + where +
                  ") does not exist; using the installed font instead");
        return {};
    }
    // One file serves both weights; bold is drawn by emboldening it.
    face.synthesizeBold = bold;
    return face;
}

#ifdef __EMSCRIPTEN__
// The browser build bundles the two faces, cut down to the game's own characters, at a fixed
// place in its file system; there is no fontconfig to ask.
FontFace FromBundled(Text::Font font, bool bold) {
    FontFace face;
    face.path = font == Text::Font::Serif ? "/fonts/serif.otf" : "/fonts/sans.otf";
    face.synthesizeBold = bold;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.path, ec)) return {};
    return face;
}
#else
bool StartFontconfig() {
    static bool registered = false;
    if (!FcInit()) return false;
    if (!registered) {
        // fontconfig keeps parts of its configuration out of reach of its own handles; giving
        // it all back at exit keeps leak checkers quiet about memory that was never lost.
        registered = true;
        std::atexit([] { FcFini(); });
    }
    return true;
}

FontFace FromFontconfig(const char* family, bool bold) {
    FontFace face;
    if (!StartFontconfig()) return face;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    FcChar8* file = nullptr;
    FcChar8* got = nullptr;
    // fontconfig always answers with something; only a CJK face will do for the game's text.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch &&
        std::string(reinterpret_cast<char*>(got)).find("CJK") != std::string::npos &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        face.path = reinterpret_cast<char*>(file);
        int idx = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &idx) == FcResultMatch) face.index = idx;
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        face.synthesizeBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return face;
}

#endif

}  // namespace

FontFace FontFile(Text::Font font, bool bold) {
    auto key = std::make_pair(static_cast<int>(font), bold);
    auto& cache = LookupCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    FontFace face = FromOverride(font, bold);
    const char* family = font == Text::Font::Serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC";
#ifdef __EMSCRIPTEN__
    if (face.path.empty()) face = FromBundled(font, bold);
#else
    if (face.path.empty()) face = FromFontconfig(family, bold);
#endif
    if (face.path.empty())
        ErrorOnce(std::string("font ") + family +
                  " not found: install the Debian package fonts-noto-cjk");
    cache[key] = face;
    return face;
}

void ForgetFontFiles() {
    LookupCache().clear();
}

}  // namespace engine::text
