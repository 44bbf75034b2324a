/*
 * Spreads fades over a list of nodes in two ways. SequenceBreathe_FadeInAndOut works out a delay
 * for each node, configures the FadeInAndOut components once in Play(), and leaves them to run by
 * themselves. SequenceFade drives the alpha itself, one node at a time, with currentIndex marking
 * the node whose duration is being counted.
 */
#include "kit/anim/sequence_fades.h"

#include <algorithm>

#include <fmt/format.h>

#include "kit/anim/anim_math.h"

// ---------------------------------------------------------------- SequenceBreathe_FadeInAndOut

void SequenceBreathe_FadeInAndOut::SetKeyPoint(int32_t index, float holdDuration,
                                               std::function<void()> callback) {
    // Only stored here; Play() hands the values to the nodes, so this must be called before it.
    // The default index of -1 matches no node.
    keyIndex = index;
    keyHoldDuration = holdDuration;
    keyCallback = std::move(callback);
}

std::vector<float> SequenceBreathe_FadeInAndOut::NodeDelays() const {
    std::vector<float> out;
    // With the defaults the sum runs 0.2, 0.02, -0.13 as the gap shrinks from -0.18 to -0.15, so
    // the delays come out as 0.2, 0.02 and 0. Only the output is held at zero; the running sum
    // keeps its sign.
    float delay = delayDuration, gap = gap_node;
    for (size_t i = 0; i < nodes.size(); ++i) {
        out.push_back(std::max(delay, 0.f));
        delay += gap;
        if (gap_node_acceleration != 0) gap /= gap_node_acceleration;
    }
    return out;
}

void SequenceBreathe_FadeInAndOut::Start() {
    // The wave owns its nodes' timing: one that starts by itself would break the stagger.
    for (auto& f : nodes) {
        if (f && f->bRunAwake) {
            Log(fmt::format("呼吸节点：【{0}】 - 【{1}】 = true , 需改为false", f->node()->name(),
                            "bRunAwake"));
            f->bRunAwake = false;
            f->Stop();
        }
    }
    if (bPlayOnStart) Play();
}

void SequenceBreathe_FadeInAndOut::Play() {
    auto delays = NodeDelays();
    for (size_t i = 0; i < nodes.size(); ++i) {
        FadeInAndOut* f = nodes[i].get();
        if (!f) continue;
        bool key = static_cast<int32_t>(i) == keyIndex;
        float stayIn = key ? keyHoldDuration : 0;
        // Fills the rest of the cycle so that all nodes repeat in step: 1.2 - 0.2 - 0.1 leaves 0.9
        // s, and a key node holding for 0.3 s gets 0.6 s instead. If the fades and the hold exceed
        // gap_cycle, the rest is zero and that node's cycle becomes longer.
        float stayOut = std::max(gap_cycle - fadeinDuration - fadeoutDuration - stayIn, 0.f);
        f->bRunAwake = false;
        f->bJustPlayOnce = false;
        f->bFadeInFirst = true;
        f->FadeRange(fadeRange.x, fadeRange.y);
        f->SetFadeDuration(delays[i], fadeinDuration, stayIn, fadeoutDuration, stayOut);
        if (key && keyCallback) f->SetFadeInEndCallback_Once(keyCallback);
        // Sets the low alpha now, after FadeRange has defined it, so that a node still waiting out
        // its delay does not show its old alpha.
        f->SetAlpha(f->MinAlpha());
        f->Play();
    }
}

// ---------------------------------------------------------------- SequenceFade

std::vector<float> SequenceFade::NodeDurations() const {
    std::vector<float> out;
    // With 5 nodes and the defaults the durations are 1, 0.9, 0.81, 1.35 and 2.25: shares of 0.9
    // at first, then division by 0.6 for the last two. A rate of zero or less turns the slowing
    // off and avoids the division.
    float d = fadeDuration;
    const auto n = static_cast<int32_t>(nodes.size());
    for (int32_t i = 0; i < n; ++i) {
        out.push_back(d);
        bool tail = i + 1 >= n - inertiaCount;
        d = tail && inertiaRate > 0 ? d / inertiaRate : d * fadeAccelerateRate;
    }
    return out;
}

void SequenceFade::Play(std::function<void()> cb) {
    // A null argument keeps the callback that is already set.
    if (cb) callback = std::move(cb);
    state = State::Play;
}

void SequenceFade::StepPhase(float) {
    switch (state) {
        case State::Play:
            for (auto& n : nodes)
                if (n) SetNodeAlphaRecursive(n.get(), fadeFromTo.x);
            currentIndex = 0;
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            // An empty list goes straight to Stop, because Fade indexes the list without checking
            // its size.
            WaitPhase(delayDuration, nodes.empty() ? State::Stop : State::Fade);
            break;
        case State::Fade: {
            auto durations = NodeDurations();
            auto i = static_cast<size_t>(currentIndex);
            float d = durations[i];
            // A null node fades nothing but still uses up its duration.
            if (nodes[i])
                SetNodeAlphaRecursive(nodes[i].get(),
                                      kit::anim::SmoothLerp(fadeFromTo.x, fadeFromTo.y,
                                                            kit::anim::Progress(timeCount, d)));
            // The alpha is written before this test, so each node gets a last write at or past its
            // full duration before the index moves on. Time beyond the duration is dropped.
            if (timeCount >= d) {
                timeCount = 0;
                if (++currentIndex >= static_cast<int32_t>(nodes.size())) state = State::Stop;
            }
            break;
        }
        case State::Stop:
            Finish(callback);
            break;
        case State::Static:
            break;
    }
}
