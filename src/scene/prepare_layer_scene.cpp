// The preparation layer: the hero's card, the two gender seals, the story and the way out.
#include <string>

#include "data/string_definition.h"
#include "kit/widgets/m_text.h"
#include "scene/shell_builders.h"
#include "scene/shell_parts.h"
#include "windows/player_card.h"
#include "shell/prepare_layer.h"

using engine::Node;
using namespace shell_parts;

// The component goes on first so that the widgets built below can be stored in it as they are
// made. Heights count from the layer's centre and leave gaps: the card spans 45 to 675, the seals
// -175 to -5, the story -645 to -265, the last button -865 to -715.
PrepareLayer* BuildPrepareLayer(Node* parent) {
    Node* n = Stretch(parent, "PrepareLayer");
    auto* layer = n->AddComponent<PrepareLayer>();
    PaperGround(n);

    Label(Centred(n, "Title", {0, 810}, {900, 110}), "择 · 侠", 80, kInk, true, true);
    Flat(Centred(n, "TitleRule", {0, 742}, {260, 5}), kVermilion);

    Node* card = Centred(n, "PlayerCard", {0, 360}, {420, 630});
    Picture(card, "card/hero_male");
    layer->playerCard = card->AddComponent<PlayerCard>();

    layer->maleButton =
        SealButton(n, "MaleButton", {-150, -90}, {170, 170}, StringDefinition::gender_male, 84);
    layer->femaleButton =
        SealButton(n, "FemaleButton", {150, -90}, {170, 170}, StringDefinition::gender_female, 84);

    Node* story = Centred(n, "Story", {0, -455}, {960, 380});
    Picture(story, "ui/panel", true);
    Node* text = Stretch(story, "Text");
    // A negative size on a stretched node insets it: the 960 by 380 story panel leaves 870 by 330
    // for the text.
    text->sizeDelta = {-90, -50};
    // The story ends in a line break, which would push the text off centre.
    std::string storyText = StringDefinition::game_story_introduction_text;
    // Works on a copy, so the shared string stays as it is. Each pass drops one whole "\r\n" pair,
    // so two breaks at the end take two passes; a lone "\n" is kept.
    while (storyText.ends_with("\r\n"))
        storyText.resize(storyText.size() - 2);
    MText* label = Label(text, storyText, 31, kInk, false, false);
    label->alignment = engine::Text::Alignment::Left;
    label->lineSpacing = 1.15f;

    layer->beginGameButton = SealButton(n, "BeginGameButton", {0, -790}, {380, 150}, "出发", 64);
    return layer;
}
