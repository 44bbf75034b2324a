#pragma once
// A horizontal or vertical slider: a bar, a knob that follows the touch and a filled image whose
// fill follows the knob; it reports a percentage. Its node carries a BaseDragButton, which feeds
// it the press, drag and release of the touch. Positions are relative to the bar's centre.
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/base_drag_button.h"
#include "kit/widgets/listeners.h"

class RangeBar : public BaseNode {
    INKBLADE_COMPONENT(RangeBar)
  public:
    enum class RangeBar_Direction : int32_t { Horizontal = 0, Vertical = 1 };

    RangeBar_Direction direction = RangeBar_Direction::Horizontal;
    float percent = 0;
    kit::Listeners<float> onPercentChange;
    kit::Callback<void()> onUpCallback;
    engine::Ref<Node> bar;
    engine::Ref<Node> filled;  // carries the fillable image
    engine::Ref<Node> knob;
    engine::Vec2 knobOffset;  // how far the knob may pass beyond each end of the bar
    bool bPress = false;

    float Percent() const { return percent; }
    // Clamped; moves the knob and the fill without raising onPercentChange.
    void Percent(float value);
    engine::Event<float>& OnChange() { return onPercentChange; }
    void SetOnChangeEvent(std::function<void(float)> callback);
    void OnUpCallback(std::function<void()> callback) { onUpCallback = std::move(callback); }
    void ClearCallback();
    void ResetWidgetSize();
    float Position2Percent(engine::Vec2 pos) const;
    engine::Vec2 Percent2Position(float per) const;

    void OnPress();
    void TouchDrag();
    void OnUp();

  protected:
    void OnEnable() override { ResetWidgetSize(); }
    void Start() override;

  private:
    struct Axis {
        float B = 0, K = 0, o = 0;
        float min() const { return K / 2 - B / 2 - o; }
        float max() const { return o + B / 2 - K / 2; }
        float travel() const { return B - K + 2 * o; }
    };
    Axis GetAxis() const;
    float Along(engine::Vec2 v) const { return horizontal() ? v.x : v.y; }
    bool horizontal() const { return direction == RangeBar_Direction::Horizontal; }
    void ApplyTouch();
    // Knob and fill for a position along the bar.
    void Show(float pos);

    engine::Ref<BaseDragButton> button_;
};
