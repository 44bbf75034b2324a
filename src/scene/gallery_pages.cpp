/*
 * Puts the gallery's three pages side by side under one controller and gives two ways to move
 * between them. AddGalleryPages builds the clipped frame, registers each page under its name, and
 * then hands the controller to the key listener and to the tabs. Taps and keys both end in GoTo,
 * which picks the direction of the slide. The tabs keep no state of their own about which page is
 * open: they ask the controller's PageIndex on every update, so a move by key recolours them too.
 */
#include "scene/gallery_pages.h"

#include <string>

#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/render/rect_mask.h"
#include "engine/text/text.h"
#include "kit/anim/anim_move.h"
#include "kit/widgets/page.h"
#include "scene/gallery_combat.h"
#include "scene/gallery_kit.h"

using engine::Node;
using Move = BasePageController::Page_Move_From;

namespace {

constexpr engine::Color kInk = engine::Color::FromBytes(0x1F, 0x1B, 0x16);
constexpr engine::Color kInkWash = engine::Color::FromBytes(0x5A, 0x54, 0x4B);
constexpr engine::Color kVermilion = engine::Color::FromBytes(0xB3, 0x26, 0x1E);

// The order matters: a page's index here is also its place in pageNodes and labels and the index
// its tab holds. A new page needs an entry in all three and a higher kPageCount.
const char* const kPages[] = {"catalogue", "kit", "combat"};
constexpr int kPageCount = 3;

// Compares indices to choose the side: from 0 to 2 passes Right, from 2 to 1 passes Left. Asking
// for the current page does nothing, so tapping the open tab starts no move.
void GoTo(BasePageController& pages, int index) {
    int from = pages.PageIndex();
    if (index == from) return;
    pages.MoveToPage(kPages[index], index > from ? Move::Right : Move::Left);
}

// A tab word: tapping it slides its page in.
class GalleryTab : public engine::Component, public engine::IPointerClickHandler {
    INKBLADE_COMPONENT(GalleryTab)
  public:
    // Filled in by AddGalleryPages after the component is added, hence the null checks before each
    // use.
    engine::Ref<BasePageController> pages;
    int index = 0;

    void OnPointerClick(const engine::PointerEventData&) override {
        if (pages) GoTo(*pages, index);
    }

  protected:
    // The current page's tab in seal red, underlined.
    void Update(float) override {
        auto* t = node()->GetComponent<engine::Text>();
        if (!t || !pages) return;
        bool current = pages->PageIndex() == index;
        t->color = current ? kVermilion : kInkWash;
        t->fontStyle = engine::Text::Bold | (current ? engine::Text::Underline : 0u);
    }
};

// Tab flips between the pages; the arrows go left and right.
class GalleryPageKeys : public engine::Component {
    INKBLADE_COMPONENT(GalleryPageKeys)
  public:
    engine::Ref<BasePageController> pages;

  protected:
    void Update(float) override {
        if (!pages) return;
        using engine::Input;
        using engine::KeyCode;
        // With three pages, Tab on the last gives (2 + 1) % 3 = 0 and so returns to the first,
        // sliding Left because the index drops. The arrows stop at either end instead of wrapping.
        int at = pages->PageIndex();
        if (Input::GetKeyDown(KeyCode::Tab)) GoTo(*pages, (at + 1) % kPageCount);
        if (Input::GetKeyDown(KeyCode::RightArrow) && at + 1 < kPageCount) GoTo(*pages, at + 1);
        if (Input::GetKeyDown(KeyCode::LeftArrow) && at > 0) GoTo(*pages, at - 1);
    }
};

Node* Stretch(Node* parent, std::string name) {
    Node* n = parent->CreateChild(std::move(name));
    n->anchorMin = {0, 0};
    n->anchorMax = {1, 1};
    n->sizeDelta = {0, 0};
    return n;
}

}  // namespace

void AddGalleryPages(Node* root, Node* catalogue) {
    // The pages slide past the canvas edge: clipped there, not drawn over the letterbox bars.
    Node* frame = Stretch(root, "Gallery");
    frame->AddComponent<engine::RectMask>();
    Node* container = Stretch(frame, "Pages");
    container->AddComponent<MoveSmooth>()->duration = 0.35f;
    catalogue->SetParent(container);
    catalogue->name("Catalogue");
    Node* kit = Stretch(container, "Kit");
    BuildGalleryKit(kit);
    Node* combat = Stretch(container, "Combat");
    BuildGalleryCombat(combat);

    auto* controller = frame->AddComponent<BasePageController>();
    controller->pageContainer = container;
    // Listed in the order of kPages, so that the name GoTo passes to MoveToPage finds the node
    // meant for that index.
    Node* pageNodes[] = {catalogue, kit, combat};
    for (int i = 0; i < kPageCount; ++i) {
        auto* page = pageNodes[i]->AddComponent<MPage>();
        page->pageName = kPages[i];
        controller->pages.emplace_back(page);
    }
    // Must follow the loop: front() needs a filled list.
    controller->startPage = controller->pages.front();
    frame->AddComponent<GalleryPageKeys>()->pages = controller;

    const char* labels[] = {"图录", "组件", "战斗"};
    for (int i = 0; i < kPageCount; ++i) {
        // Tabs are children of root, not of the frame, so they stay put while the container's
        // pages slide.
        Node* tab = root->CreateChild(std::string("Tab_") + kPages[i]);
        tab->anchorMin = tab->anchorMax = {0, 0};
        tab->sizeDelta = {110, 60};
        // Measured from root's lower-left corner; x comes to 780, 880 and 980.
        tab->anchoredPosition = {780 + 100.f * i, 1860};
        tab->AddComponentWith<engine::Text>([&](engine::Text& t) {
            t.text = labels[i];
            t.fontSize = 34;
            // Only a starting colour: GalleryTab::Update replaces it once it runs.
            t.color = kInk;
            t.font = engine::Text::Font::Serif;
            // Lets the word itself be hit by the pointer, which GalleryTab's click handler depends
            // on.
            t.raycastTarget = true;
        });
        auto* g = tab->AddComponent<GalleryTab>();
        g->pages = controller;
        g->index = i;
    }
}
