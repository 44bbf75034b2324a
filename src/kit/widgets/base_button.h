#pragma once
// Every clickable control: the clickable button plus a press-scale effect, nodes tinted with the
// button, a tip node shown while pressed, a long press, and (by event mode) a stream of press /
// move / release events with the touch position in the button's own rectangle space.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/input/pointer_event.h"
#include "kit/widgets/listeners.h"
#include "kit/widgets/selectable_button.h"

class BaseButton : public SelectableButton, public engine::IPointerMoveHandler {
    INKBLADE_COMPONENT(BaseButton)
  public:
    BaseButton() { Idle(true); }
    // Whether buttons take more than one finger at a time; set by the root controller.
    static inline bool bEnableMultiTouch = false;
    // The root controller's shared click sound. The kit cannot see the root controller, so it
    // registers this when it is created (and clears it when it goes); empty until then.
    static inline std::function<void()> rootPlayClickButtonEffect;
    // How far (local units) a press moves before PressAndRelease reports a release.
    static inline float pressAndReleaseMoveDistance = 20;

    enum class State_Name : int32_t { Normal = 0, Pressed = 1, Disabled = 2 };
    enum class Button_Event_Mode : int32_t { Default = 0, PressAndRelease = 1, Subdivision = 2 };

    bool bPress_LongPress = false;
    float longPressCount = 0;
    bool bLongPressActionExecuted = false;
    bool bEnableLongPress = false;
    float longPressThreshold = 3;
    bool bLongPressCancelClick = false;
    bool bLongPressActionExecuted_before_click = false;
    kit::Listeners<> onLongPress;
    bool bUseScaleAnim = false;
    bool bButtonScaled = false;
    float pressScaleRatio = 0.98f;
    engine::Vec3 commonScale{1, 1, 1};
    bool bPressTipsShowedByLongPress = false;
    engine::Ref<engine::Node> pressTips;
    std::vector<engine::Ref<engine::Node>> combinedNodes;
    std::vector<engine::Color> combinedNodeColors;
    Button_Event_Mode buttonEventMode = Button_Event_Mode::Default;
    bool bPressAndRelease = true;  // kept for the scenes; the button does not read it
    bool bEnableDrag = false;
    kit::Listeners<> onPress, onRelease, onMove, onUp, onExit;
    bool bPress = false;
    engine::Vec2 pressPos;
    engine::Vec2 touchPos;

    // Replace every listener with `callback` (none when it is empty).
    void SetClickEvent(std::function<void()> callback) { Replace(onClick, std::move(callback)); }
    void ClearClickEvent() { onClick.Clear(); }
    void SetLongPressEvent(std::function<void()> callback) {
        Replace(onLongPress, std::move(callback));
    }
    void ClearLongPressEvent() { onLongPress.Clear(); }
    void SetPressEvent(std::function<void()> callback) { Replace(onPress, std::move(callback)); }
    void SetReleaseEvent(std::function<void()> callback) {
        Replace(onRelease, std::move(callback));
    }
    void SetMoveEvent(std::function<void()> callback) { Replace(onMove, std::move(callback)); }
    void SetUpEvent(std::function<void()> callback) { Replace(onUp, std::move(callback)); }
    void SetExitEvent(std::function<void()> callback) { Replace(onExit, std::move(callback)); }
    engine::Event<>& OnPress() { return onPress; }
    engine::Event<>& OnRelease() { return onRelease; }
    engine::Event<>& OnTouchMove() { return onMove; }
    engine::Event<>& OnUp() { return onUp; }
    engine::Event<>& OnExit() { return onExit; }

    engine::Vec2 TouchPosition() const { return touchPos; }
    // The touch relative to the rectangle's lower-left corner.
    engine::Vec2 TouchPosition2LeftBottom() const;

    void ExecuteLongPress();
    void ShowPressTips(bool value);
    void RefreshCombinedNodes(State_Name stateName);

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerMove(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

  protected:
    // Whether this button takes the event at all: not while it is switched off or a window
    // above it has only just appeared (TapGuard), and, unless
    // multi-touch is on, only from the primary pointer. The mouse is pointer 0 and the first
    // finger is pointer 1, both primary; a test of the id against 0 would shut every finger
    // out of every button on a phone.
    bool TakesPointer(const engine::PointerEventData& eventData) const;
    // Every press handler calls this first: a press begun while a fresh window holds taps back
    // is no answer, even when it ends after the window's moment.
    void NotePress();
    // Whether a click answers a press the button took (and it takes the pointer).
    bool TakesClick(const engine::PointerEventData& eventData);
    engine::Vec2 LocalPoint(const engine::PointerEventData& eventData) const;
    static void PlayRootClickEffect();

    // Counts a long press; the button is idle (out of the frame walk) between presses, so a
    // crowd of tappable roles costs the frame nothing.
    void Update(float dt) override;
    void OnDisable() override;
    void OnInteractableChanged() override;

  private:
    static void Replace(engine::Event<>& event, std::function<void()> callback);
    void RestoreScale();
    void ResetLongPress();
    // Drops a press in progress without raising anything (hidden or switched off mid-press).
    void AbandonPress();
    bool pressHeldBack_ = false;  // the last press began under a TapGuard
};
