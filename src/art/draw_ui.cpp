#include "art/paint_kit.h"

namespace art {

void AddUiPictures(std::vector<PictureDef>&) {}

}  // namespace art
