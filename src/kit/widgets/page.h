#pragma once
// Full-screen pages switched by name, optionally with a sliding transition.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class BasePage : public BaseNode {
  public:
    std::string pageName;

    // The name in lower case: pages are found by name without regard to case.
    std::string PageName() const;
    virtual void Open();
    virtual void Close();
    virtual void Init() {}

  protected:
    bool WantsUpdate() const override { return false; }
};

class MPage : public BasePage {
    INKBLADE_COMPONENT(MPage)
};

class BasePageController : public BaseNode {
    INKBLADE_COMPONENT(BasePageController)
  public:
    enum class Page_Move_From : int32_t { Undefined = 0, Left = 1, Right = 2 };
    // How far a page slides in: one screen width.
    static inline float page_width = 1080;

    std::vector<engine::Ref<BasePage>> pages;
    engine::Ref<BasePage> startPage;
    engine::Ref<BasePage> curPage;
    engine::Ref<engine::Node> pageContainer;  // slides with its MoveSmooth during a move
    bool bPageOnMoving = false;

    // Opens the page of that name at (0, 0) and closes every other; returns the current page.
    engine::Ref<BasePage> ToPage(const std::string& vPageName);
    engine::Ref<BasePage> Page(const std::string& vPageName) const;
    // Slides the page in from the given side (Undefined: at once); ignored for the current page
    // and while a move runs.
    engine::Ref<BasePage> MoveToPage(const std::string& vPageName, Page_Move_From pageMoveMode,
                                     const std::function<void()>& init = {});
    std::vector<std::string> PageNames() const;
    int32_t PageIndex() const;
    void PageIndex(int32_t index);
    void CurrentPage(const engine::Ref<BasePage>& page);

  protected:
    // Ticks so that Start comes; nothing to do per frame.
    void Start() override;
};
