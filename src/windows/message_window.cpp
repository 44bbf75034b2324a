/*
 * Shows messages by using this window as a template: the basic Pop clones it, sets the text and
 * returns the copy. The other forms call it and then adjust the position or the stay time, passing
 * a null result through to the caller.
 */
#include "windows/message_window.h"

#include <algorithm>

#include "kit/anim/fade_in_and_out.h"

MessageWindow* MessageWindow::Pop(const std::string& message, Node* container) {
    // By default the copy becomes a sibling of the template.
    if (!container) container = node()->parent();
    if (!container) {
        Log("MessageWindow: no container for the message '" + message + "'");
        return nullptr;
    }
    Node* copy = CloneNode(node(), container);
    copy->anchoredPosition = node()->anchoredPosition;
    SetNodeAlphaRecursive(copy, 0);
    auto* window = copy->GetComponent<MessageWindow>();
    window->SetMessage(message);
    return window;
}

MessageWindow* MessageWindow::Pop(const std::string& message, engine::Vec2 position,
                                  Node* container) {
    MessageWindow* window = Pop(message, container);
    // Replaces the template's position, which the basic Pop has just copied.
    if (window) window->node()->anchoredPosition = position;
    return window;
}

namespace {
MessageWindow* Stay(MessageWindow* window, float stayDuration) {
    if (!window) return nullptr;
    // A copy without a fade component is returned unchanged.
    if (auto* fade = window->node()->GetComponent<FadeInAndOut>())
        fade->SetStayInDuration(stayDuration);
    return window;
}
}  // namespace

MessageWindow* MessageWindow::Pop_Eyewink(const std::string& message, float stayDuration,
                                          Node* container) {
    return Stay(Pop(message, container), stayDuration);
}

MessageWindow* MessageWindow::Pop_Eyewink(const std::string& message, float stayDuration,
                                          engine::Vec2 position, Node* container) {
    return Stay(Pop(message, position, container), stayDuration);
}

void MessageWindow::SetMessage(const std::string& msg) {
    if (!contentLabel) {
        Log("MessageWindow: the message template has no label");
        return;
    }
    contentLabel->text = msg;
    // Measured after the text is set, as the height depends on it. With a minimum of 100 and a
    // padding of 40, a text 50 high gives 100 and one 120 high gives 160.
    const float height = std::max(minWindowHeight, contentLabel->preferredHeight() + labelPadding);
    node()->SetSizeWithCurrentAnchors(Node::Axis::Vertical, height);
}
