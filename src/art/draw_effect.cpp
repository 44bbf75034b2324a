#include "art/paint_kit.h"

namespace art {

void AddEffectPictures(std::vector<PictureDef>&) {}

}  // namespace art
