/*
 * Sizes a text through text::Measure; a missing node counts as width 0, which turns wrapping off.
 */
#include "engine/text/text.h"

#include "engine/core/node.h"
#include "engine/text/text_draw.h"

namespace engine {

float Text::preferredHeight() const {
    float width = node() ? node()->size().x : 0;
    return text::Measure(*this, wrap ? width : -1).y;
}

float Text::preferredWidth() const {
    return text::Measure(*this, -1).x;
}

}  // namespace engine
