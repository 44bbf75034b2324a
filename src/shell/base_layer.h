#pragma once
// A full-screen layer of the shell; exactly one is shown at a time.
#include "kit/tools/base_node.h"

class BaseLayer : public BaseNode {
  public:
    virtual void EnterLayer() { node()->SetActive(true); }
    virtual void ExitLayer() { node()->SetActive(false); }
};
