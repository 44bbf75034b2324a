#pragma once
// Lays out a list of sibling nodes in lines (rows or columns): on fixed steps (a grid) or packed
// by each node's own size, and returns the content size for the caller's container or scroll
// area. It can make its cells by cloning a template. Inactive nodes take no place.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/tools/int_point.h"

class NodeArranger : public BaseNode {
    INKBLADE_COMPONENT(NodeArranger)
  public:
    enum class Arrange_Mode : int32_t {
        Custom = 0,
        OneLineByCenter = 1,
        OneLineByStartPoint = 2,
        OneLineByEndPoint = 3
    };
    enum class Arrange_Axis : int32_t { Horizontal = 0, Vertical = 1 };

    int32_t nodeAmountPerLineOrColumn = 0;            // <= 0: one single line
    Arrange_Mode arrangeMode = Arrange_Mode::Custom;  // kept for the scenes; layout ignores it
    Arrange_Axis arrangeAxis = Arrange_Axis::Vertical;
    bool bUseHeadElement = true;
    engine::Ref<Node> headNode;
    engine::Vec2 startPosition;
    bool bUseEndElement = false;
    engine::Ref<Node> endNode;
    bool bFixedNodeSize = false;
    engine::Vec2 nodePositionDelta;
    bool bUseGapSizeToFixNodeSize = true;
    engine::Vec2 gapSize_to_fixNodeSize;
    engine::Vec2 nodeGapSize;
    engine::Vec2 scrollViewSizeOffset;
    std::vector<engine::Ref<Node>> nodes;
    int32_t generateAmount = 0;
    engine::Ref<Node> cellTemplate;
    std::vector<engine::Ref<Node>> oneLineNodes;
    engine::Vec2 gapOfOneLineMode, centerOfOneLineMode, startPointOfOneLineMode,
        endPointOfOneLineMode;

    engine::Vec2 ArrangeNodes(std::vector<engine::Ref<Node>> nodes_);
    // Lays out `nodes`; the content size, plus scrollViewSizeOffset unless there is nothing.
    engine::Vec2 Refresh();
    engine::Vec2 GenerateCells();
    engine::Vec2 GenerateCells(int32_t amount);
    void RefreshOneLineByCenter();
    void RefreshOneLineByStartPoint();
    void RefreshOneLineByEndPoint();
    void SetNodeToTheHeadOfNodes(Node* obj);
    void RefreshNodePositionDelta_By_HeadAndEndNode();

    engine::Vec2 GapSize_To_FixNodeSize() const { return gapSize_to_fixNodeSize; }
    void GapSize_To_FixNodeSize(engine::Vec2 value);
    // (columns, rows) of the grid; inactive nodes count.
    IntPoint NodeMatrixSize() const;

    int32_t NodeAmountPerLineOrColumn() const { return nodeAmountPerLineOrColumn; }
    Arrange_Mode ArrangeMode() const { return arrangeMode; }
    Arrange_Axis ArrangeAxis() const { return arrangeAxis; }
    bool UseHeadElementToArrangeOrNot() const { return bUseHeadElement; }
    bool UseEndElementToArrangeOrNot() const { return bUseEndElement; }
    bool isNodeSizeFixed() const { return bFixedNodeSize; }
    bool UseGapSizeToFixNodeSizeOrNot() const { return bUseGapSizeToFixNodeSize; }

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    void CollectOneLineNodes();
};
