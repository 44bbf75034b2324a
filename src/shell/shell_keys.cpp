#include "shell/shell_keys.h"

#include "engine/input/input.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "shell/prepare_layer.h"
#include "windows/window_controller.h"

using engine::Input;
using engine::KeyCode;

void ShellKeyListener::Update(float) {
    if (Input::GetKeyDown(KeyCode::Escape)) PressEscape();
    if (Input::GetKeyDown(KeyCode::Enter)) PressEnter();
    ListenPad();
}

void ShellKeyListener::ListenPad() {
    using engine::PadButton;
    WindowController* windows = WindowController::instance.get();
    const bool inWindow = windows && windows->isAnyWindowOpen();
    // Closed by a tap or a key: the focus goes with the window.
    if (windows && !inWindow) windows->ClearFocus();
    // Over a window the stick (or d-pad) steps the focus, once per push.
    const engine::Vec2 stick = Input::GetPadStick();
    int32_t step = 0;
    if (stick.y < -kPadStep || stick.x > kPadStep) step = 1;
    if (stick.y > kPadStep || stick.x < -kPadStep) step = -1;
    if (inWindow && step != 0 && !padStepHeld_) windows->MoveFocus(step);
    padStepHeld_ = step != 0;
    if (Input::GetPadButtonDown(PadButton::A)) {
        if (inWindow)
            windows->PressFocusedButton();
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
}

void ShellKeyListener::PressEnter() {
    if (WindowController* windows = WindowController::instance.get()) windows->PressConfirmButton();
}
