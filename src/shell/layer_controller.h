#pragma once
// Switches between the title, preparation and battle layers: all are hidden, then the new one
// enters.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class BaseLayer;
class OriginalLayer;
class PrepareLayer;
class GameLayer;
class ScreenTransition;

class LayerController : public BaseNode {
    INKBLADE_COMPONENT(LayerController)
  public:
    static inline engine::Ref<LayerController> instance;

    engine::Ref<BaseLayer> currentLayer;
    engine::Ref<OriginalLayer> originalLayer;
    engine::Ref<PrepareLayer> prepareLayer;
    engine::Ref<GameLayer> gameLayer;
    // The wash played over each screen entered after the first (none: screens cut).
    engine::Ref<ScreenTransition> transition;

    void Init();
    void HideAllLayers();
    void CurrentLayer(BaseLayer* layer);
    void ToOriginalLayer();
    void ToPrepareLayer();
    void ToGameLayer();

  protected:
    void OnDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }
    bool WantsUpdate() const override { return false; }

  private:
    bool shownOnce = false;  // the first screen appears without a wash
};
