// The special event's question and the level-reduction lesson.
#include "data/string_definition.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"
#include "scene/shell_parts.h"
#include "scene/window_parts.h"
#include "scene/window_scenes.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/special_event_window.h"

using engine::Node;
using Align = engine::Text::Alignment;
using SD = StringDefinition;
using namespace shell_parts;
using namespace window_parts;

// The window component goes on the node first, and the builder then hands it the two choice
// buttons. The mask is created before the frame, so the dimming lies beneath the frame and its
// contents.
SpecialEventWindow* BuildSpecialEventWindow(Node* parent) {
    Node* n = WindowNode(parent, "SpecialEventWindow");
    auto* w = n->AddComponent<SpecialEventWindow>();
    Mask(n, 0.5f);
    Node* frame = Frame(n, {0, 40}, {900, 900});
    Title(frame, SD::special_event_string_title, {0, 330}, 500);
    Text(frame, "Question", {0, 110}, {760, 260}, 40, Align::Center,
         SD::special_event_string_event_01_content)
        ->font = engine::Text::Font::Serif;
    w->noChangeButton = InkButton(frame, "NoChangeButton", {0, -130}, {640, 110},
                                  SD::special_event_string_event_01_choice_01, 42);
    // The two choices are 110 high with centres 150 apart, which leaves a gap of 40 between them.
    w->moreEnemyButton = SealButton(frame, "MoreEnemyButton", {0, -280}, {640, 110},
                                    SD::special_event_string_event_01_choice_02, 42);
    return w;
}

// Built like the event window, but with a taller frame and one button for the component to hold.
LevelReduceTeachingWindow* BuildLevelReduceTeachingWindow(Node* parent) {
    Node* n = WindowNode(parent, "LevelReduceTeachingWindow");
    auto* w = n->AddComponent<LevelReduceTeachingWindow>();
    Mask(n, 0.5f);
    Node* frame = Frame(n, {0, 40}, {900, 1120});
    MText* title = Title(frame, SD::teaching_string_title, {0, 440}, 500);
    title->color = kVermilion;
    // The 640 high text box centred at 40 spans -280 to 360. The button's top edge is at -345, so
    // a longer lesson has 65 units to spare before it reaches the button.
    Text(frame, "Lesson", {0, 40}, {760, 640}, 40, Align::Center, SD::teaching_string_content)
        ->lineSpacing = 1.35f;
    // The button's text is ours: none exists among the game's strings.
    w->checkButton = SealButton(frame, "CheckButton", {0, -400}, {420, 110}, "查看角色", 46);
    return w;
}
