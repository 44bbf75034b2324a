/*
 * Shows one page out of a list, chosen by name without regard to case. ToPage does the actual
 * switch: it opens and closes pages and sets curPage, and the start page, the index setter and the
 * slide all finish in it. MoveToPage raises bPageOnMoving to block further slides, and ToPage
 * lowers it again.
 */
#include "kit/widgets/page.h"

#include <algorithm>
#include <cctype>

#include "kit/anim/anim_move.h"
#include "kit/tools/base_log.h"

namespace {
std::string Lower(std::string s) {
    // The byte goes through unsigned char because std::tolower is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

std::string BasePage::PageName() const {
    return Lower(pageName);
}

void BasePage::Open() {
    if (node()) node()->SetActive(true);
}

void BasePage::Close() {
    if (node()) node()->SetActive(false);
}

void BasePageController::Start() {
    if (startPage) ToPage(startPage->pageName);
}

engine::Ref<BasePage> BasePageController::ToPage(const std::string& vPageName) {
    const std::string want = Lower(vPageName);
    bool found = false;
    // Goes on after a match, since the remaining pages still have to be closed. If two pages share
    // a name, both open and the later one becomes current.
    for (auto& ref : pages) {
        BasePage* p = ref.get();
        if (!p || p->pageName.empty()) continue;
        if (p->PageName() == want) {
            p->Open();
            p->node()->anchoredPosition = {0, 0};
            curPage = p;
            found = true;
        } else {
            p->Close();
        }
    }
    if (!found) {
        BaseLog::Log("页面表中不存在" + vPageName + "页面，或页面名称" + vPageName +
                     "尚未赋值给对象。");
        // Every page is closed now: none is current (a later move to the old one must not be
        // taken for a move to the page already shown).
        curPage = nullptr;
    }
    bPageOnMoving = false;
    return curPage;
}

engine::Ref<BasePage> BasePageController::Page(const std::string& vPageName) const {
    const std::string want = Lower(vPageName);
    for (auto& ref : pages)
        if (ref && !ref->pageName.empty() && ref->PageName() == want) return ref;
    return nullptr;
}

// Puts the target one page width to the side and slides the container the opposite way. From the
// right, the page waits at x = 1080 while the container travels to -1080, which brings it into
// view. The old page stays open and current until the slide ends, so the return value is still the
// old page.
engine::Ref<BasePage> BasePageController::MoveToPage(const std::string& vPageName,
                                                     Page_Move_From pageMoveMode,
                                                     const std::function<void()>& init) {
    if (bPageOnMoving || (curPage && curPage->PageName() == Lower(vPageName))) return curPage;
    engine::Ref<BasePage> target = Page(vPageName);
    Node* container = pageContainer.get();
    if (pageMoveMode == Page_Move_From::Undefined || !target || !container)
        return ToPage(vPageName);  // an unknown name is reported there

    const float side = pageMoveMode == Page_Move_From::Right ? 1.f : -1.f;
    target->node()->SetActive(true);
    if (init) init();
    target->node()->anchoredPosition = {side * page_width, 0};
    auto* slide = container->GetComponent<MoveSmooth>();
    if (!slide) slide = container->AddComponent<MoveSmooth>();
    bPageOnMoving = true;
    engine::Ref<BasePageController> self(this);
    engine::Ref<engine::Node> box(container);
    std::string name = vPageName;
    // Page and container return to zero together, so the picture doesn't jump. The captured
    // references are tested because their objects may be gone by then.
    slide->SetRoute({0, 0, 0}, {-side * page_width, 0, 0}, [self, box, target, name] {
        if (!self) return;
        self->ToPage(name);
        if (target) target->node()->anchoredPosition = {0, 0};
        if (box) box->anchoredPosition = {0, 0};
    });
    return curPage;
}

std::vector<std::string> BasePageController::PageNames() const {
    std::vector<std::string> out;
    for (auto& ref : pages)
        if (ref) out.push_back(ref->PageName());
    return out;
}

// Gives 0 for the first page and also when no page is current.
int32_t BasePageController::PageIndex() const {
    for (size_t i = 0; i < pages.size(); ++i)
        if (curPage && pages[i] == curPage) return static_cast<int32_t>(i);
    return 0;
}

void BasePageController::PageIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(pages.size())) {
        BaseLog::Log("PageIndex " + std::to_string(index) + " 超出页面表范围");
        return;
    }
    CurrentPage(pages[static_cast<size_t>(index)]);
}

void BasePageController::CurrentPage(const engine::Ref<BasePage>& page) {
    // Only the name is passed on, so the page must be listed in `pages` to be found.
    if (page) ToPage(page->pageName);
}
