#include <fontconfig/fontconfig.h>

#include <map>

#include "engine/core/log.h"
#include "engine/text/text_draw.h"

namespace engine::text {

FontFace FontFile(Text::Font font, bool bold) {
    static std::map<std::pair<int, bool>, FontFace> cache;
    auto key = std::make_pair(static_cast<int>(font), bold);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    FontFace face;
    const char* family = font == Text::Font::Serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC";
    if (FcInit()) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        FcChar8* file = nullptr;
        FcChar8* got = nullptr;
        if (match && FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(got)).find("CJK") != std::string::npos &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            face.path = reinterpret_cast<char*>(file);
            int idx = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &idx) == FcResultMatch) face.index = idx;
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pat);
    }
    if (face.path.empty())
        Log::Error(std::string("font ") + family +
                   " not found: install the Debian package fonts-noto-cjk");
    cache[key] = face;
    return face;
}

}  // namespace engine::text
