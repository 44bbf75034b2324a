#pragma once
// Hands the engine's picture registry the game's painters. Call once at start, before the
// first picture is asked for; calling again changes nothing.
namespace art {

void RegisterPictures();

}  // namespace art
