/*
 * Plays one named state at a time on a node, keeping an index into the state list and a normalised
 * time. Play picks a state and sets its time, Step moves the time on and follows a finished
 * one-shot to its successor, and both pose the node through Apply, which hands the clip the node
 * and the time. Names are looked up through Find, so those given to Play or as a state's next may
 * carry the layer prefix.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

namespace {
// "Base Layer.Run" gives "Run"; other names come back whole. The result is a view into the
// caller's string.
std::string_view ShortName(std::string_view name) {
    const std::string& layer = Animator::kLayerName;
    if (name.size() > layer.size() && name.substr(0, layer.size()) == layer &&
        name[layer.size()] == '.')
        return name.substr(layer.size() + 1);
    return name;
}
}  // namespace

// Replacing in place keeps the state's position, so current_ stays valid and the default state
// keeps its place at the front.
void Animator::AddState(State state) {
    for (auto& s : states_)
        if (s.name == state.name) {
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

void Animator::AddState(std::string name, float length, Clip clip, bool loop, std::string next) {
    AddState(State{std::move(name), length, std::move(clip), loop, std::move(next)});
}

const Animator::State* Animator::Find(std::string_view name) const {
    name = ShortName(name);
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const State* s = Find(stateName);
    if (!s) {
        Log::Warning("animator on node '" + (node() ? node()->name() : std::string("?")) +
                     "': no state '" + std::string(stateName) + "' to play");
        return;
    }
    current_ = static_cast<int>(s - states_.data());
    // NaN, infinite and negative start times become 0.
    normalizedTime_ = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0;
    playedOnce_ = true;
    // The first pose shows at once, so a fresh clone never flashes its template's pose.
    Apply();
}

void Animator::Start() {
    if (!playedOnce_ && !states_.empty()) Play(states_.front().name);
}

void Animator::Step(float dt) {
    if (current_ < 0 || current_ >= static_cast<int>(states_.size())) return;
    const State& s = states_[static_cast<size_t>(current_)];
    float before = normalizedTime_;
    if (s.length > 0)
        normalizedTime_ += dt * speed_ / s.length;
    else
        normalizedTime_ = std::max(normalizedTime_, 1.f);  // an empty clip is over at once
    // The test on `before` lets this run once per play, so an unknown successor is not logged
    // every frame. With length 0.5 and speed 1, a step of 0.1 s adds 0.2: 0.9 becomes 1.1 and is
    // cut to 1, and the excess is not carried into the next state.
    if (!s.loop && before < 1 && normalizedTime_ >= 1 && !s.next.empty()) {
        // Show the last pose of the finished state, then move on.
        normalizedTime_ = 1;
        Apply();
        if (const State* n = Find(s.next)) {
            Play(n->name);
        } else {
            Log::Warning("animator on node '" + (node() ? node()->name() : std::string("?")) +
                         "': state '" + s.name + "' leads to unknown state '" + s.next + "'");
        }
        return;
    }
    Apply();
}

void Animator::Apply() {
    if (current_ < 0 || !node()) return;
    const State& s = states_[static_cast<size_t>(current_)];
    if (!s.clip) return;
    // A loop at 2.25 hands the clip 0.25 and a one-shot at 1.3 hands it 1, while normalizedTime_
    // itself keeps counting.
    float t = normalizedTime_;
    if (s.loop)
        t -= std::floor(t);
    else if (t > 1)
        t = 1;
    Node* n = node();
    s.clip(*n, t);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (current_ < 0 || current_ >= static_cast<int>(states_.size())) return info;
    const State& s = states_[static_cast<size_t>(current_)];
    info.name = s.name;
    info.fullPath = kLayerName + "." + s.name;
    info.normalizedTime = normalizedTime_;
    info.length = s.length;
    info.loop = s.loop;
    return info;
}

}  // namespace engine
