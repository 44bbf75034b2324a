#pragma once
// The small builders the shell's screens share: the palette, placing nodes on the canvas,
// pictures, labels, the paper ground and the two kinds of button.
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

class MButton;
class MText;

namespace shell_parts {

constexpr engine::Color kPaper = engine::Color::FromBytes(0xEF, 0xE8, 0xD8);
constexpr engine::Color kPaperShade = engine::Color::FromBytes(0xE2, 0xD8, 0xC3);
constexpr engine::Color kInk = engine::Color::FromBytes(0x1F, 0x1B, 0x16);
constexpr engine::Color kInkWash = engine::Color::FromBytes(0x5A, 0x54, 0x4B);
constexpr engine::Color kVermilion = engine::Color::FromBytes(0xB3, 0x26, 0x1E);

inline engine::Color WithAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

// A child filling its parent.
engine::Node* Stretch(engine::Node* parent, std::string name);
// A child centred at `centre` relative to the parent's centre.
engine::Node* Centred(engine::Node* parent, std::string name, engine::Vec2 centre,
                      engine::Vec2 size);
// A picture that lets pointers through.
engine::Image* Picture(engine::Node* n, std::string sprite, bool sliced = false);
engine::Image* Flat(engine::Node* n, engine::Color color, bool takesPointers = false);
MText* Label(engine::Node* n, std::string text, float size, engine::Color color = kInk,
             bool serif = true, bool bold = false);
// Rice paper with its fibre grain over the whole parent.
void PaperGround(engine::Node* parent);
// A vermilion seal with a pale word carved out, the shell's main buttons.
MButton* SealButton(engine::Node* parent, std::string name, engine::Vec2 centre, engine::Vec2 size,
                    const std::string& word, float fontSize);
// An ink-underlined word, for quieter actions.
MButton* InkButton(engine::Node* parent, std::string name, engine::Vec2 centre, engine::Vec2 size,
                   const std::string& word, float fontSize);

}  // namespace shell_parts
