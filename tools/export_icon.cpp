// Paints the game's desktop icon (the hero's portrait, by the game's own art code) into a PNG;
// the build runs it so the installed game carries an icon no one drew by hand.
// Usage: inkblade_icon FILE.png
#include <cstdio>
#include <string>

#include "art/pictures.h"
#include "engine/platform/png_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: inkblade_icon FILE.png\n");
        return 2;
    }
    auto picture = art::DrawPicture("avatar/hero_male");
    if (!picture || picture->width != picture->height) {
        std::fprintf(stderr, "inkblade_icon: the hero's portrait is missing or not square\n");
        return 1;
    }
    std::string error;
    if (!engine::WritePng(argv[1], picture->pixels.data(), picture->width, picture->height,
                          error)) {
        std::fprintf(stderr, "inkblade_icon: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
