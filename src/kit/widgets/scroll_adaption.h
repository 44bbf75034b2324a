#pragma once
// A recycling list on a scroll view: only as many element nodes as fit in the view plus one
// line exist; as the content scrolls they move to the data items coming into view and the caller
// fills each one (ElementRefreshFunc). One column, one row, or a grid.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_view.h"
#include "kit/tools/base_node.h"

class ScrollAdaption : public BaseNode {
    INKBLADE_COMPONENT(ScrollAdaption)
  public:
    enum class Scroll_Direction : int32_t { Vertical = 0, Horizontal = 1 };
    // (element node, data index, forced refresh)
    using ElementRefreshFunc = std::function<void(engine::Node*, int32_t, bool)>;

    // Content moves smaller than this between frames do not rebind the elements.
    static inline float refresh_move_threshold = 8;

    Scroll_Direction scrollDirection = Scroll_Direction::Vertical;
    engine::Ref<engine::Node> nodeTemplate;
    engine::Ref<engine::Node> scrollContainer;  // empty: the scroll view's content
    bool bSingleElementPerLine = true;
    float LengthOffset = 10;
    float startPointOffset = -5;
    std::vector<engine::Ref<engine::Node>> elements;
    engine::Ref<engine::ScrollView> scrollRect;  // empty: the scroll view on this node
    int32_t elementAmount = 0;
    int32_t elementAmountPerLine = 1;
    int32_t elementLineAmount = 0;
    float elementWidth = 0, elementHeight = 0;
    float viewWidth = 0, viewHeight = 0;
    float horizontalScrollBarWidth = 0, horizontalScrollBarHeight = 0;
    float verticalScrollBarWidth = 0, verticalScrollBarHeight = 0;
    engine::Vec2 containerPosition;  // the content's position at the last refresh
    engine::Callback<void(engine::Node*, int32_t, bool)> elementRefreshFunc;
    int32_t dataAmount = 0;

    void SetElementRefreshFunction(ElementRefreshFunc func) {
        elementRefreshFunc = std::move(func);
    }
    void Init(int32_t amount) { Refresh(amount); }
    void Refresh(int32_t amount);
    // Sets the elements up when not yet done or when forced, then binds the data items in view.
    void UpdateScrollDisplay(bool bForce);
    // The template's anchors and pivot, the offsets and the scroll axis for the direction.
    void RefreshParams_By_ScrollDirection();
    // The anchored position of data item `index` in the content.
    engine::Vec2 GetElementPosition(int32_t index) const;
    float ListLength() const;
    void ListLength(float value);
    void Move2Start();
    // Re-applies the normalised position, clamped, after the list's length changed.
    void RefreshLocationAfterHeightChange();

  protected:
    void Update(float) override { UpdateScrollDisplay(false); }

  private:
    engine::ScrollView* View();
    engine::Node* Container();
    bool SetUp();
    bool vertical() const { return scrollDirection == Scroll_Direction::Vertical; }

    bool setUp_ = false;
    bool reported_ = false;                  // a set-up failure has been logged
    int32_t firstLine_ = -1, endLine_ = -1;  // the lines bound at the last refresh
};
