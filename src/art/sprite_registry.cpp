#include "art/sprite_registry.h"

#include <map>

namespace art {

// Placeholder until the ink-wash pictures land: a soft grey square for any name.
const Picture* SpriteRegistry::Get(std::string_view name) {
    static std::map<std::string, Picture, std::less<>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return &it->second;
    Picture p;
    p.width = p.height = 64;
    p.pixels.assign(64 * 64, 0xFF5A544Bu);
    return &cache.emplace(std::string(name), std::move(p)).first->second;
}

bool SpriteRegistry::Has(std::string_view) {
    return true;
}
std::vector<std::string> SpriteRegistry::Names() {
    return {};
}

}  // namespace art
