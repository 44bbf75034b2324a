#pragma once
// Fits a text into its box: either the box grows to the text's height, or the font shrinks until
// the text fits the box it started with.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/text/text.h"
#include "kit/tools/base_node.h"

class DynamicLabelRect : public BaseNode {
    INKBLADE_COMPONENT(DynamicLabelRect)
  public:
    enum class Adaption_Mode : int32_t { DYNAMIC_FONT_SIZE = 0, DYNAMIC_LABEL_RECT = 1 };

    Adaption_Mode adaptionMode = Adaption_Mode::DYNAMIC_FONT_SIZE;
    float offset = 0;    // added to the text's height in DYNAMIC_LABEL_RECT
    engine::Rect rect;   // the box at start
    std::string text;    // the text last fitted
    float fontSize = 0;  // the font size at start

    // Fits now; true when the text was taller than the box.
    bool Refresh();

  protected:
    void Start() override;
    void Update(float) override;

  private:
    engine::Text* Label();
    engine::Ref<engine::Text> label_;
};
