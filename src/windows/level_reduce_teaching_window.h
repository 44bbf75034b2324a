#pragma once
// The lesson shown the first time the hero falls below level 1 and is reset to the top level:
// its one button leads to the hero's role window, and the map stays paused until that closes.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/m_button.h"

class MapController;
class RoleController;

class LevelReduceTeachingWindow : public BaseNode {
    INKBLADE_COMPONENT(LevelReduceTeachingWindow)
  public:
    engine::Ref<MButton> checkButton;
    engine::Ref<MapController> map;
    engine::Ref<RoleController> role;

    void Open(MapController* map_, RoleController* role_);
    void ClickCheckButton();

    bool isOpen() const { return node() && node()->activeSelf(); }

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};
