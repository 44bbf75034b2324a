/*
 * Routes Escape, Enter and the game controller to whatever is on top: an open window first, then
 * the current layer. The stick walks a focus through the window's buttons or, on the title and
 * preparation screens, through the layer's own. Controller buttons share the keyboard's paths,
 * with B and Start acting as Escape. The focus and the stick's held state carry over between
 * frames.
 */
#include "shell/shell_keys.h"

#include "data/string_definition.h"
#include "engine/input/input.h"
#include "kit/widgets/m_button.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "shell/main_controller.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"
#include "windows/window_controller.h"

using engine::Input;
using engine::KeyCode;

void ShellKeyListener::Update(float) {
    // Keys are handled before the controller, so ListenPad sees any window or layer change they
    // made this frame.
    if (Input::GetKeyDown(KeyCode::Escape)) PressEscape();
    if (Input::GetKeyDown(KeyCode::Enter)) PressEnter();
    ListenPad();
}

engine::Node* ShellKeyListener::PadScreen(MButton*& start) const {
    // Cleared first, so start is null whenever no screen is returned, as in a battle.
    start = nullptr;
    LayerController* layers = LayerController::instance.get();
    if (!layers || !layers->currentLayer) return nullptr;
    BaseLayer* current = layers->currentLayer.get();
    // In a battle the stick steers; the screens before it are walked with the focus.
    if (layers->originalLayer && current == layers->originalLayer.get())
        start = layers->originalLayer->beginGameButton.get();
    else if (layers->prepareLayer && current == layers->prepareLayer.get())
        start = layers->prepareLayer->beginGameButton.get();
    else
        return nullptr;
    return current->node();
}

void ShellKeyListener::ListenPad() {
    using engine::PadButton;
    WindowController* windows = WindowController::instance.get();
    const bool inWindow = windows && windows->isAnyWindowOpen();
    MButton* start = nullptr;
    engine::Node* screen = inWindow ? nullptr : PadScreen(start);
    // What the focus was on has gone (closed by a tap or a key, or another screen came).
    if (windows && !inWindow) windows->ClearFocus();
    // An open window also leaves screen null, so the layer's focus is dropped while a window is
    // up.
    if (!screen) screenFocus_.Clear();
    // The stick (or d-pad) steps the focus, once per push.
    const engine::Vec2 stick = Input::GetPadStick();
    int32_t step = 0;
    // Down or right steps forward, up or left back. The second test wins when both hold: a push
    // down and left past the threshold gives -1.
    if (stick.y < -kPadStep || stick.x > kPadStep) step = 1;
    if (stick.y > kPadStep || stick.x < -kPadStep) step = -1;
    if (step != 0 && !padStepHeld_) {
        if (inWindow)
            windows->MoveFocus(step);
        else if (screen)
            screenFocus_.Move(screen, step, start);
    }
    // Updated even when nothing could move, so a stick already held for steering does not step the
    // focus when a window opens. It must come back inside the threshold before the next step.
    padStepHeld_ = step != 0;
    if (Input::GetPadButtonDown(PadButton::A)) {
        if (inWindow)
            windows->PressFocusedButton();
        else if (screen)
            screenFocus_.Press(screen, start);
        else
            PressEnter();
    }
    if (Input::GetPadButtonDown(PadButton::B) || Input::GetPadButtonDown(PadButton::Start))
        PressEscape();
}

void ShellKeyListener::PressEscape() {
    if (WindowController* windows = WindowController::instance.get())
        if (windows->CloseTopmostWindow()) return;
    LayerController* layers = LayerController::instance.get();
    if (!layers || !layers->currentLayer) return;
    BaseLayer* current = layers->currentLayer.get();
    if (layers->gameLayer && current == layers->gameLayer.get())
        layers->gameLayer->ClickExitButton();
    else if (layers->prepareLayer && current == layers->prepareLayer.get())
        layers->ToOriginalLayer();
    else if (layers->originalLayer && current == layers->originalLayer.get())
        AskToQuit();
}

void ShellKeyListener::AskToQuit() {
    // The title is the first screen: Escape there asks to leave the game, as a window's close
    // button does without asking.
    WindowController* windows = WindowController::instance.get();
    MainController* main = MainController::instance.get();
    // Both are needed before asking, since confirming has to set the flag on the root.
    if (!windows || !main) return;
    engine::Ref<MainController> root(main);
    windows->PopConfirmWindow(
        StringDefinition::confirm_window_quit_game_content_text,
        StringDefinition::confirm_window_exit_game_button_confirm_text,
        StringDefinition::confirm_window_exit_game_button_cancel_text,
        [root] {
            // Only raises the flag; nothing is shut down here. Cancelling has nothing to undo,
            // because the title did not pause anything.
            if (root) root->bQuitAsked = true;
        },
        [] {});
}

void ShellKeyListener::PressEnter() {
    if (WindowController* windows = WindowController::instance.get()) windows->PressConfirmButton();
}
