#pragma once
// The text components used by windows and map objects: the engine's text under the kit's names.
#include "engine/text/text.h"

class BaseText : public engine::Text {
    INKBLADE_COMPONENT(BaseText)
};

class MText : public BaseText {
    INKBLADE_COMPONENT(MText)
};
