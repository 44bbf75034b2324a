#include "art/register_pictures.h"

#include <string>
#include <string_view>
#include <vector>

#include "art/glyph.h"
#include "art/pictures.h"
#include "engine/render/sprite_registry.h"

namespace art {

namespace {
// A few role characters the contact sheet and tests show; any one character works.
constexpr std::string_view kSampleRoles[] = {"侠", "鬼", "王"};

bool Known(std::string_view name) {
    for (const PictureDef& d : FixedPictures())
        if (d.name == name) return true;
    return !RoleCharacter(name, "avatar/").empty() || !RoleCharacter(name, "card/").empty();
}

std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const PictureDef& d : FixedPictures())
        names.push_back(d.name);
    for (std::string_view ch : kSampleRoles)
        names.push_back("avatar/" + std::string(ch));
    for (std::string_view ch : kSampleRoles)
        names.push_back("card/" + std::string(ch));
    return names;
}
}  // namespace

void RegisterPictures() {
    static const bool once = [] {
        engine::PictureSource source;
        source.paint = DrawPicture;
        source.has = Known;
        source.names = AllNames;
        source.size = PictureSizeOf;
        source.prepare = [] {
            (void)FixedPictures();
            (void)GlyphFontAvailable();
        };
        engine::SpriteRegistry::SetPainter(std::move(source));
        return true;
    }();
    (void)once;
}

}  // namespace art
