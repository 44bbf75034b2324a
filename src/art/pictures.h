#pragma once
// The catalogue behind the sprite registry: every fixed picture with its size and painter, and
// the painters of the portraits and cards made on demand for any one character.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/canvas.h"
#include "art/noise.h"

namespace art {

// One picture being painted: its canvas, its own generator and its nine-slice border.
struct Sheet {
    Canvas canvas;
    Rng rng;
    int border[4] = {0, 0, 0, 0};  // left, bottom, right, top
    Sheet(int w, int h, Rng r) : canvas(w, h), rng(r) {}
};

struct PictureDef {
    std::string name;
    int width = 0, height = 0;
    void (*paint)(Sheet&) = nullptr;
};

// The fixed pictures, in a stable order.
const std::vector<PictureDef>& FixedPictures();

// Paints the named picture afresh (no cache); nothing for a name the registry does not know.
std::optional<Picture> DrawPicture(std::string_view name);

// The size DrawPicture gives the name, without painting it; nothing for an unknown name.
std::optional<engine::PictureSize> PictureSizeOf(std::string_view name);

// "avatar/X" and "card/X" with one character X: the character, or empty.
std::string_view RoleCharacter(std::string_view name, std::string_view prefix);

// The groups of painters, one file each.
void AddPortraitPictures(std::vector<PictureDef>& out);
void AddSceneryPictures(std::vector<PictureDef>& out);
void AddGroundPictures(std::vector<PictureDef>& out);
void AddItemPictures(std::vector<PictureDef>& out);
void AddEffectPictures(std::vector<PictureDef>& out);
void AddSkillPictures(std::vector<PictureDef>& out);
void AddUiPictures(std::vector<PictureDef>& out);
void AddBuffIconPictures(std::vector<PictureDef>& out);
void AddWindowPieces(std::vector<PictureDef>& out);
void AddCuePictures(std::vector<PictureDef>& out);

void PaintRoleAvatar(Sheet& s, std::string_view ch);
void PaintRoleCard(Sheet& s, std::string_view ch);
inline constexpr int kAvatarSize = 128;
inline constexpr int kCardWidth = 256, kCardHeight = 384;

}  // namespace art
