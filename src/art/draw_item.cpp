#include "art/paint_kit.h"

namespace art {

void AddItemPictures(std::vector<PictureDef>&) {}

}  // namespace art
