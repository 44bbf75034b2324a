/*
 * Finds the node's text component, keeps it for later calls, and looks up the font file for its
 * face and weight.
 */
#include "kit/widgets/m_text_setting.h"

#include "engine/text/text_draw.h"

engine::Text* MTextSetting::tmp() {
    if (!text_ && node()) text_ = node()->GetComponent<engine::Text>();
    return text_.get();
}

std::string MTextSetting::GetFontAssetPath() {
    engine::Text* t = tmp();
    // Without a text, regular Sans is used.
    engine::Text::Font face = t ? t->font : engine::Text::Font::Sans;
    bool bold = t && (t->fontStyle & engine::Text::Bold);
    return engine::text::FontFile(face, bold).path;
}
