#include "shell/shell_keys.h"

#include "data/string_definition.h"
#include "engine/input/input.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "shell/main_controller.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"
#include "windows/window_controller.h"

using engine::Input;
using engine::KeyCode;

void ShellKeyListener::Update(float) {
    if (Input::GetKeyDown(KeyCode::Escape)) PressEscape();
    if (Input::GetKeyDown(KeyCode::Enter)) PressEnter();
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
    if (!windows || !main) return;
    engine::Ref<MainController> root(main);
    windows->PopConfirmWindow(
        StringDefinition::confirm_window_quit_game_content_text,
        StringDefinition::confirm_window_exit_game_button_confirm_text,
        StringDefinition::confirm_window_exit_game_button_cancel_text,
        [root] {
            if (root) root->bQuitAsked = true;
        },
        [] {});
}

void ShellKeyListener::PressEnter() {
    if (WindowController* windows = WindowController::instance.get()) windows->PressConfirmButton();
}
