#include "shell/shell_keys.h"

#include "engine/input/input.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "shell/prepare_layer.h"
#include "windows/window_controller.h"

using engine::Input;
using engine::KeyCode;

void ShellKeyListener::Update(float) {
    // A controller's A presses what Enter presses; B and Start go back as Escape does.
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetPadButtonDown(engine::PadButton::B) ||
        Input::GetPadButtonDown(engine::PadButton::Start))
        PressEscape();
    if (Input::GetKeyDown(KeyCode::Enter) || Input::GetPadButtonDown(engine::PadButton::A))
        PressEnter();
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
}

void ShellKeyListener::PressEnter() {
    if (WindowController* windows = WindowController::instance.get()) windows->PressConfirmButton();
}
