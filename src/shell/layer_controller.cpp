#include "shell/layer_controller.h"

#include "shell/game_layer.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"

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
    HideAllLayers();
    currentLayer = layer;
    if (layer)
        layer->EnterLayer();
    else
        Log("LayerController: the layer to show is not set");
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
