#include "art/paint_kit.h"

namespace art {

void AddSceneryPictures(std::vector<PictureDef>&) {}

}  // namespace art
