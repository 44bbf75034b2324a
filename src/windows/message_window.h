#pragma once
// A short message that fades in, stays and fades out. Called on the template: every call makes
// a new copy, which the template's fade effect removes when it has faded out.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/m_text.h"

class MessageWindow : public BaseNode {
    INKBLADE_COMPONENT(MessageWindow)
  public:
    static inline engine::Vec2 up_to_top{0, 400};
    // The label's padding above and below its text.
    static inline float labelPadding = 40;

    float minWindowHeight = 120;
    engine::Ref<MText> contentLabel;

    MessageWindow* Pop(const std::string& message, Node* container);
    MessageWindow* Pop(const std::string& message, engine::Vec2 position, Node* container);
    MessageWindow* Pop_Eyewink(const std::string& message, float stayDuration, Node* container);
    MessageWindow* Pop_Eyewink(const std::string& message, float stayDuration,
                               engine::Vec2 position, Node* container);
    void SetMessage(const std::string& msg);

  protected:
    bool WantsUpdate() const override { return false; }
};
