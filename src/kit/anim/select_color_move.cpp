/*
 * Steps a highlight along nodeList at a fixed gap until it rests on the chosen index, then holds
 * and passes that index to the callback. Play() stores the request, and the Play phase turns it
 * into a number of steps that Transforming counts down. One node has activeColor at a time,
 * because Highlight recolours the whole list on each step.
 */
#include "kit/anim/select_color_move.h"

#include <algorithm>

#include "kit/anim/effect_common.h"

void SelectColorMove::Play(int32_t result, std::function<void(int32_t)> callback) {
    resultIndex = result;
    resultCallback = std::move(callback);
    state = State::Play;
}

void SelectColorMove::Highlight(int32_t index) {
    // Null entries are skipped here but still take up a step of the run.
    for (size_t i = 0; i < nodeList.size(); ++i)
        if (nodeList[i])
            SetNodeColorRecursive(nodeList[i].get(),
                                  static_cast<int32_t>(i) == index ? activeColor : dormantColor);
}

void SelectColorMove::StepPhase(float) {
    const auto n = static_cast<int32_t>(nodeList.size());
    switch (state) {
        case State::Play:
            // An empty list ends the run without a result; going on would clamp to an upper bound
            // of -1 and take a remainder by zero.
            if (n == 0) {
                Log("SelectColorMove: no nodes to run along on '" + node()->name() + "'");
                Finish();
                break;
            }
            // An index outside the list becomes the nearest end. With 5 nodes, rounds 1 and result
            // 3 there are 5 + 3 = 8 steps from node 0, and 8 % 5 lands on 3.
            resultIndex = std::clamp(resultIndex, 0, n - 1);
            currentIndex = 0;
            // Whole laps, then on to the result.
            stepsLeft_ = std::max(rounds, 0) * n + resultIndex;
            Highlight(currentIndex);
            EnterPhase(State::Transforming);
            break;
        case State::Transforming:
            if (stepsLeft_ <= 0) {
                EnterPhase(State::HoldUp);
                break;
            }
            if (timeCount >= gap) {
                timeCount = 0;
                currentIndex = (currentIndex + 1) % n;
                --stepsLeft_;
                Highlight(currentIndex);
            }
            break;
        case State::HoldUp:
            WaitPhase(holdUpTime, State::PublishResult);
            break;
        case State::PublishResult:
            // The state moves on before the callback, so that a Play() made inside it is kept.
            EnterPhase(State::Stop);
            kit::anim::InvokeOnce(resultCallback, currentIndex);
            break;
        case State::Stop:
            Finish();
            break;
        case State::Static:
            break;
    }
}
