#pragma once
// A horizontal carousel on a scroll view: nodes spaced evenly along x wrap around as the content
// scrolls, shrink and fade with their distance from the centre, are drawn nearest last, and can
// be brought to the centre with a smooth move.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_view.h"
#include "kit/tools/base_node.h"

class ScrollAdaption3D : public BaseNode {
    INKBLADE_COMPONENT(ScrollAdaption3D)
  public:
    engine::Vec2 screenCenterPosition{540, 0};
    engine::Vec2 spaceOfNode{180, 0};
    engine::Ref<engine::Node> nodeTemplate;
    engine::Ref<engine::Node> nodeContainer;  // the scroll view's content, slid by its MoveSmooth
    std::vector<engine::Ref<engine::Node>> nodes;
    engine::Vec2 nodeContainerPosition_pre;
    float scaleToZeroDistance = 1200;
    int32_t generateAmount = 36;
    engine::Ref<engine::ScrollView> scrollRect;  // empty: the scroll view on this node

    // Called when another slot reaches the centre; a subclass may play a sound or an effect.
    virtual void PlaySwitchChangeEffect() {}

    void GenerateNodes();
    void ClearNodes();
    // Puts slot `index` at the centre at once.
    void DisplayNode_By_Index(int32_t index);
    float GetNodePosition_By_Index(int32_t index) const {
        return screenCenterPosition.x + spaceOfNode.x * static_cast<float>(index);
    }
    int32_t GetNodeIndex_By_Position(engine::Vec2 pos) const;
    // Slides the content until `node` sits at the centre; dragging waits until it arrives.
    void MoveNodeToCenter(engine::Node* node);
    // The centre of the view in the content's coordinates.
    engine::Vec2 ScreenCenterConvertToNodeContainerPosition() const;
    // Wraps, lifts, scales, fades and orders the nodes; skipped while the content is still,
    // unless forced.
    void RefreshNodes(bool bForce);

  protected:
    void Update(float) override { RefreshNodes(false); }

  private:
    engine::ScrollView* View();
    int32_t CentreSlot(float containerX) const;
};
