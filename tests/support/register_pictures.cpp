// Linked into the test and benchmark programs whose code asks for the game's pictures by name: the
// game's start-up registers its painters, so these programs do it before main.
#include "art/register_pictures.h"

namespace {
const bool kRegistered = [] {
    art::RegisterPictures();
    return true;
}();
}  // namespace
