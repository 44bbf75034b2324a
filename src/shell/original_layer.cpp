/*
 * Starts the common music whenever the title layer is entered and sends its button's click on to
 * the preparation layer through LayerController.
 */
#include "shell/original_layer.h"

#include "shell/audio_controller.h"
#include "shell/layer_controller.h"

void OriginalLayer::EnterLayer() {
    BaseLayer::EnterLayer();
    if (AudioController::instance) AudioController::instance->PlayBgMusic_Common();
}

void OriginalLayer::ClickBeginGameButton() {
    if (LayerController::instance) LayerController::instance->ToPrepareLayer();
}

void OriginalLayer::Awake() {
    engine::Ref<OriginalLayer> self(this);
    if (beginGameButton)
        beginGameButton->SetClickEvent([self] {
            if (self) self->ClickBeginGameButton();
        });
}
