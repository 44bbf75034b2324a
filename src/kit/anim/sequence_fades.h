#pragma once
// Fades over a list of nodes: SequenceBreathe_FadeInAndOut sets FadeInAndOut nodes breathing as
// a staggered wave; SequenceFade fades nodes one after another, each faster than the last, the
// final ones slowing like a tail of inertia.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "kit/anim/base_animation.h"
#include "kit/anim/fade_in_and_out.h"
#include "kit/anim/frame_stepped_effect.h"

class SequenceBreathe_FadeInAndOut : public BaseAnimation {
    INKBLADE_COMPONENT(SequenceBreathe_FadeInAndOut)
  public:
    std::vector<engine::Ref<FadeInAndOut>> nodes;
    float delayDuration = 0.2f;
    float fadeinDuration = 0.2f;
    float fadeoutDuration = 0.1f;
    engine::Vec2 fadeRange{0.6f, 1};
    bool bPlayOnStart = true;
    float gap_node = -0.18f;  // added to each next node's delay, itself divided as it goes
    float gap_node_acceleration = 1.2f;
    float gap_cycle = 1.2f;  // one breath of every node
    int32_t keyIndex = -1;
    float keyHoldDuration = 0;
    engine::Callback<void()> keyCallback;

    // The key node holds at full alpha a while and calls back when it has faded in.
    void SetKeyPoint(int32_t index, float holdDuration, std::function<void()> callback);
    void Play();
    // Each node's delay, in list order.
    std::vector<float> NodeDelays() const;

  protected:
    // Start needs the frame walk, though there is nothing to do per frame.
    void Start() override;
};

class SequenceFade : public kit::anim::FrameSteppedEffect<SequenceFade> {
    INKBLADE_COMPONENT(SequenceFade)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Fade = 3, Stop = 4 };

    State state = State::Static;
    float delayDuration = 0;
    std::vector<engine::Ref<engine::Node>> nodes;
    float fadeDuration = 1;           // the first node's
    float fadeAccelerateRate = 0.9f;  // each next node's duration, as a share of the last
    engine::Vec2 fadeFromTo{0, 1};
    int32_t inertiaCount = 2;           // the last nodes, which slow down again
    float inertiaRate = 0.6f;           // their duration grows by 1 / inertiaRate each
    engine::Callback<void()> callback;  // once
    int32_t currentIndex = 0;

    void Play(std::function<void()> cb = nullptr);
    std::vector<float> NodeDurations() const;

  private:
    void StepPhase(float dt);
};
