#pragma once
// When the player goes away (the window loses focus, is hidden or minimised, or a phone sends
// the app to the background) a running battle stops under the leave-or-stay dialog and the
// music falls; coming back only raises the music again, so the player resumes when ready.
#include <cstdint>

#include "engine/input/app_events.h"
#include "kit/tools/base_node.h"

class AwayPause : public BaseNode {
    INKBLADE_COMPONENT(AwayPause)
  public:
    void OnAppEvent(engine::AppEvent e);
    void PlayerLeft();
    void PlayerCameBack();

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

  private:
    uint64_t listener_ = 0;
};
