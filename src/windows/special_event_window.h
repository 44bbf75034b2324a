#pragma once
// The special event's question when the map has held few enemies for a while: lie low, or draw
// more enemies. It has no close button; one of the two answers must be chosen.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/m_button.h"

class MapController;

class SpecialEventWindow : public BaseNode {
    INKBLADE_COMPONENT(SpecialEventWindow)
  public:
    engine::Ref<MButton> noChangeButton, moreEnemyButton;
    engine::Ref<MapController> mapController;

    void Open(MapController* map);
    void Close();
    void ClickNoChangeButton();
    void ClickMoreEnemyButton();

    bool isOpen() const { return node() && node()->activeSelf(); }

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};
