#pragma once
// Keeps the drawing order of its children sorted by their vertical position: what stands lower
// on the screen is drawn over what stands higher.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/basis_position.h"

class SiblingArranger : public BaseNode {
    INKBLADE_COMPONENT(SiblingArranger)
  public:
    enum class Arrange_Mode : int32_t { By_Pos_Y = 0, By_Basis_Pos_Y = 1 };

    // A node's basis position (its foot point), or nothing when it has none: a child without
    // one sorts by its anchored position. Its BasisPosition by default.
    static inline std::function<std::optional<engine::Vec2>(const engine::Node&)> basisPositionOf =
        BasisPosition::PositionOf;

    Arrange_Mode arrangeMode = Arrange_Mode::By_Pos_Y;
    bool bRefreshEveryFrame = true;
    float refreshGapTime = 0.1f;
    float timeCount = 0;

    void UpdateChildrenSibling();
    void UpdateChildrenSibling_By_PosY();
    void UpdateChildrenSibling_By_Basis_PosY();

  protected:
    void OnEnable() override { timeCount = 0; }
    void Update(float dt) override;

  private:
    template <class YOf>
    void SortChildren(const YOf& yOf);
};
