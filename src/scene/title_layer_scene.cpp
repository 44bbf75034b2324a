// The title layer: the name in brush characters over distant hills, and the start seal.
#include "scene/shell_builders.h"
#include "scene/shell_parts.h"
#include "shell/original_layer.h"

using engine::Node;
using namespace shell_parts;

OriginalLayer* BuildTitleLayer(Node* parent) {
    Node* n = Stretch(parent, "OriginalLayer");
    auto* layer = n->AddComponent<OriginalLayer>();
    PaperGround(n);
    Picture(Centred(n, "TitleArt", {0, 250}, {900, 1125}), "title/art");
    layer->beginGameButton = SealButton(n, "BeginGameButton", {0, -480}, {380, 150}, "开始", 64);
    Label(Centred(n, "Motto", {0, -740}, {900, 60}), "江南百草乡 · 烟雨花草长", 34, kInkWash);
    return layer;
}
