#pragma once
// Names the font of the text on its node.
#include <string>
#include <vector>

#include "engine/text/text.h"
#include "kit/tools/base_node.h"

class MTextSetting : public BaseNode {
    INKBLADE_COMPONENT(MTextSetting)
  public:
    static inline std::vector<std::string> font_name_array{"Common SDF"};
    std::string currentFontName = "Common SDF";

    // The text component of the node (looked up on first use).
    engine::Text* tmp();
    // Where the font of `currentFontName` lives on this machine: the file the text draws with.
    std::string GetFontAssetPath();
    // Fonts are chosen by the text itself at draw time: nothing to do.
    void RefreshFont() {}

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    engine::Ref<engine::Text> text_;
};
