/*
 * Looks pictures up by name and paints them. A name is sought first in the table of fixed
 * pictures, built once, then tried as a prefix plus one character, for which the size is constant.
 * PictureSizeOf and DrawPicture search in the same order, so the size reported matches the sheet
 * painted.
 */
#include "art/pictures.h"

#include "art/glyph.h"

namespace art {

const std::vector<PictureDef>& FixedPictures() {
    // The static's initialiser runs once even if several threads arrive together, so painters may
    // be looked up from any of them.
    static const std::vector<PictureDef> all = [] {
        std::vector<PictureDef> v;
        AddPortraitPictures(v);
        AddSceneryPictures(v);
        AddGroundPictures(v);
        AddItemPictures(v);
        AddEffectPictures(v);
        AddSkillPictures(v);
        AddUiPictures(v);
        AddBuffIconPictures(v);
        AddWindowPieces(v);
        AddCuePictures(v);
        return v;
    }();
    return all;
}

std::string_view RoleCharacter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return {};
    std::string_view rest = name.substr(prefix.size());
    CodePoint cp = DecodeUtf8(rest);
    // Exactly one printable character: no controls, no spaces, nothing after it.
    if (cp.bytes == 0 || size_t(cp.bytes) != rest.size() || cp.value <= 0x20 ||
        (cp.value >= 0x7F && cp.value < 0xA0) || cp.value == 0x3000)
        return {};
    // The result is a view into `name`, so it lives no longer than the caller's string. For
    // "avatar/侠" the seven-byte prefix leaves three bytes, all taken by the one character.
    return rest;
}

std::optional<engine::PictureSize> PictureSizeOf(std::string_view name) {
    for (const PictureDef& d : FixedPictures())
        if (d.name == name) return engine::PictureSize{d.width, d.height};
    if (!RoleCharacter(name, "avatar/").empty())
        return engine::PictureSize{kAvatarSize, kAvatarSize};
    if (!RoleCharacter(name, "card/").empty()) return engine::PictureSize{kCardWidth, kCardHeight};
    return std::nullopt;
}

std::optional<Picture> DrawPicture(std::string_view name) {
    for (const PictureDef& d : FixedPictures()) {
        if (d.name != name) continue;
        // The generator depends on the name alone, so the order in which pictures are painted does
        // not alter them.
        Sheet s(d.width, d.height, Rng::For(name));
        d.paint(s);
        Picture p = s.canvas.ToPicture();
        for (int i = 0; i < 4; ++i)
            p.border[i] = s.border[i];
        return p;
    }
    if (std::string_view ch = RoleCharacter(name, "avatar/"); !ch.empty()) {
        Sheet s(kAvatarSize, kAvatarSize, Rng::For(name));
        PaintRoleAvatar(s, ch);
        return s.canvas.ToPicture();
    }
    if (std::string_view ch = RoleCharacter(name, "card/"); !ch.empty()) {
        Sheet s(kCardWidth, kCardHeight, Rng::For(name));
        PaintRoleCard(s, ch);
        return s.canvas.ToPicture();
    }
    return std::nullopt;
}

}  // namespace art
