#include "art/sprite_registry.h"

#include <map>
#include <memory>

#include "art/pictures.h"

namespace art {

namespace {
// Pictures drawn so far. Unknown names are not kept, so a stream of bad names cannot grow it.
std::map<std::string, std::unique_ptr<Picture>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<Picture>, std::less<>> cache;
    return cache;
}

// A few role characters the contact sheet and tests show; any one character works.
constexpr std::string_view kSampleRoles[] = {"侠", "鬼", "王"};
}  // namespace

const Picture* SpriteRegistry::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::optional<Picture> p = DrawPicture(name);
    if (!p) return nullptr;
    auto& slot = cache[std::string(name)];
    slot = std::make_unique<Picture>(std::move(*p));
    return slot.get();
}

bool SpriteRegistry::Has(std::string_view name) {
    for (const PictureDef& d : FixedPictures())
        if (d.name == name) return true;
    return !RoleCharacter(name, "avatar/").empty() || !RoleCharacter(name, "card/").empty();
}

std::vector<std::string> SpriteRegistry::Names() {
    std::vector<std::string> names;
    for (const PictureDef& d : FixedPictures())
        names.push_back(d.name);
    for (std::string_view ch : kSampleRoles)
        names.push_back("avatar/" + std::string(ch));
    for (std::string_view ch : kSampleRoles)
        names.push_back("card/" + std::string(ch));
    return names;
}

}  // namespace art
