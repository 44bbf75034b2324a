#pragma once
// A text: rich text (the game's colour, size, underline, italic and strike tags, "\r\n" breaks)
// laid out in the node's rectangle.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Text : public Component {
    INKBLADE_COMPONENT(Text)
  public:
    enum class Font { Sans, Serif };
    enum FontStyle : uint32_t {
        Normal = 0,
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Strikethrough = 8
    };
    enum class Alignment {
        TopLeft,
        Top,
        TopRight,
        Left,
        Center,
        Right,
        BottomLeft,
        Bottom,
        BottomRight
    };

    std::string text;
    float fontSize = 36;
    uint32_t fontStyle = Normal;
    Font font = Font::Sans;
    // Ink by default. Colour tags replace its red, green and blue; its alpha multiplies theirs,
    // so fading a text fades its coloured parts too.
    Color color{0.122f, 0.106f, 0.086f, 1};
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    bool richText = true;
    bool outline = false;  // a thin outline (pop-up numbers over ink)
    // Paper by default; its alpha multiplies the text's.
    Color outlineColor{0xEF / 255.f, 0xE8 / 255.f, 0xD8 / 255.f, 1};
    float lineSpacing = 1;  // multiplies the distance from one line's top to the next
    // How many nodes, from the text's own node upwards, grow and shrink it like a picture: their
    // scale magnifies runs rasterised without it. A text that swells or pops out (a pop-up
    // number, the money line's pulse) then keeps its few rasterisations instead of making one
    // at every size the animation passes through; at rest it is as sharp as any text.
    int pictureScaleLevels = 0;
    bool raycastTarget = false;

    // Height the text needs at the node's current width (wrapping off, or a node of no width:
    // lines break only where the text says).
    float preferredHeight() const;
    // Width of the longest line without wrapping.
    float preferredWidth() const;

  protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
