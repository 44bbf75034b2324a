/*
 * Keeps at most one of the three layers on screen. The To methods all go through CurrentLayer,
 * which also decides whether the wash plays; Init publishes the instance that other classes switch
 * layers through.
 */
#include "shell/layer_controller.h"

#include "shell/game_layer.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"
#include "shell/screen_transition.h"

void LayerController::Init() {
    instance = this;
    HideAllLayers();
}

void LayerController::HideAllLayers() {
    currentLayer = nullptr;
    for (BaseLayer* layer :
         {static_cast<BaseLayer*>(originalLayer.get()), static_cast<BaseLayer*>(prepareLayer.get()),
          static_cast<BaseLayer*>(gameLayer.get())})
        if (layer) layer->node()->SetActive(false);
}

void LayerController::CurrentLayer(BaseLayer* layer) {
    const bool first = !shownOnce;
    HideAllLayers();
    currentLayer = layer;
    // A missing layer leaves everything hidden and currentLayer null.
    if (!layer) {
        Log("LayerController: the layer to show is not set");
        return;
    }
    layer->EnterLayer();
    // Set only once a layer has entered, so a failed first switch does not use up the start
    // without a wash.
    shownOnce = true;
    if (transition && !first) transition->Play();
}

void LayerController::ToOriginalLayer() {
    CurrentLayer(originalLayer.get());
}
void LayerController::ToPrepareLayer() {
    CurrentLayer(prepareLayer.get());
}
void LayerController::ToGameLayer() {
    CurrentLayer(gameLayer.get());
}
