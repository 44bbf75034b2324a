#pragma once
// The animation state player of a node: named states, each a procedural clip of a length in
// seconds, played one at a time. Clips are functions applied every frame with the node and the
// state's normalised time, so cloned templates animate their own copies.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Node;

// What the player is doing now. normalizedTime counts whole plays in its integer part (a looping
// state at 2.25 is a quarter into its third loop; a finished one-shot stays at 1 or above).
struct AnimatorStateInfo {
    std::string fullPath;  // "Base Layer.<state>", empty when nothing plays
    std::string name;
    float normalizedTime = 0;
    float length = 0;  // seconds
    bool loop = false;
    // True for the full path or the short name.
    bool IsName(std::string_view n) const { return !name.empty() && (n == fullPath || n == name); }
};

class Animator : public Component {
    INKBLADE_COMPONENT(Animator)
  public:
    static inline const std::string kLayerName = "Base Layer";

    using Clip = std::function<void(Node& node, float normalizedTime)>;
    struct State {
        std::string name;
        float length = 1;  // seconds
        // May be empty (a state that only waits). Copied with a clone on purpose: a clip is
        // handed the node it drives, so the copy's clips drive the copy.
        Clip clip;
        bool loop = false;
        // The state that follows when a one-shot ends; empty: it holds its last pose.
        std::string next;
    };

    // Adds or replaces a state. The first state added is the default, played when the
    // component starts unless something was played before.
    void AddState(State state);
    void AddState(std::string name, float length, Clip clip, bool loop = false,
                  std::string next = "");
    bool HasState(std::string_view name) const { return Find(name) != nullptr; }
    const std::vector<State>& states() const { return states_; }
    // Length of the first clip, 0 with none.
    float FirstClipLength() const { return states_.empty() ? 0.f : states_.front().length; }

    // Starts the state from normalisedTime (restarting it if it is playing). An unknown name
    // logs a line and leaves the player as it was. Accepts "Base Layer.<state>" too.
    void Play(std::string_view stateName, float normalizedTime = 0);
    // Playback rate; 0 freezes, negative is treated as 0.
    float speed() const { return speed_; }
    void speed(float value) { speed_ = value > 0 ? value : 0; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;

    // Advances by dt seconds of play (times `speed`) and applies the clip; called each frame.
    void Step(float dt);

  protected:
    void Start() override;
    void Update(float dt) override { Step(dt); }

  private:
    const State* Find(std::string_view name) const;
    void Apply();

    std::vector<State> states_;
    int current_ = -1;
    float normalizedTime_ = 0;
    float speed_ = 1;
    bool playedOnce_ = false;
};

}  // namespace engine
