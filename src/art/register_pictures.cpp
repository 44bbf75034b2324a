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
        // A picture is known exactly when it has a size.
        source.has = [](std::string_view n) { return PictureSizeOf(n).has_value(); };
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
