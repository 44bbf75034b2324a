#pragma once
// The kit's plain window bases: a named window that shows and hides its node, one that pops its
// panel open with an elastic scale, and a controller that lists its windows by name. The game's
// own windows derive from BaseNode directly.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class BaseWindow : public BaseNode {
    INKBLADE_COMPONENT(BaseWindow)
  public:
    std::string windowName;
    const std::string& WindowName() const { return windowName; }
    virtual void Show() { node()->SetActive(true); }
    virtual void Hide() { node()->SetActive(false); }
    virtual void Open() {}
    virtual void Close() {}

  protected:
    bool WantsUpdate() const override { return false; }
};

class MWindow : public BaseWindow {
    INKBLADE_COMPONENT(MWindow)
  public:
    engine::Ref<Node> window;  // the panel
    void Open() override;
    void Close() override { Hide(); }
    void Reset();
};

class BaseWindowController : public BaseNode {
    INKBLADE_COMPONENT(BaseWindowController)
  public:
    std::vector<engine::Ref<BaseWindow>> windows;
    // Each window's name, "null" for an absent one.
    std::vector<std::string> windowNames() const;

  protected:
    bool WantsUpdate() const override { return false; }
};
