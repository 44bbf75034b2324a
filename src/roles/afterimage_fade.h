#pragma once
// Fades a node's images and texts out over `duration` seconds and then removes the node: the
// ink afterimage a fallen role leaves behind.
#include "kit/tools/base_node.h"

class AfterimageFade : public BaseNode {
    INKBLADE_COMPONENT(AfterimageFade)
  public:
    float duration = 0.6f;
    bool bDestroyWhenStop = true;

    void Play();

  protected:
    void Update(float dt) override;

  private:
    float time_ = 0;
    float startAlpha_ = 1;
    bool playing_ = false;
};
